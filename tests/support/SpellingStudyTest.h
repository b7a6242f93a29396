#pragma once
// The study window's tests with the spell checker started on the fixture dictionary
// (copied into a folder of the test's own, so the user dictionary is made there).

#include <QFile>
#include <QTemporaryDir>

#include "StudyTestBase.h"
#include "framework/FolderItem.h"
#include "speller/RedozUvudori.h"

class SpellingStudyTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    const QString dict = mDictDir.path() + "/" + kBaseDictionaryName;
    ASSERT_TRUE(QFile::copy(HW_SPELL_FIXTURE, dict));
    RedozUvudori_initialize(fw::FolderItem(dict));
    RedozUvudori_maxSuggestions = 5;
  }
  void TearDown() override {
    RedozUvudori_reset();
    StudyTestBase::TearDown();
  }

  QTemporaryDir mDictDir;
};
