#pragma once
// Bases of the study window's tests: the fixture bank laid where the program looks for
// it, and sessions started as the contents window starts them.

#include <QString>

#include "TestBase.h"
#include "framework/Database.h"
#include "framework/Speech.h"

class frmMain;

// The fixture bank in mDb, and sessions started through the contents window's fields.
class StudyTestBase : public HwTest {
 protected:
  void SetUp() override;

  // What a level button does: the contents window's chapter and level fields, then the
  // study window shown.
  static frmMain& OpenSession(const QString& chapter, const QString& level = QStringLiteral("3Ch"));

  QString mDb;
};

// The same with every spoken text recorded in mSpeech.
class SpokenStudyTest : public StudyTestBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  fw::RecordingSpeechSink mSpeech;
};

// Sessions started by the contents window's both-levels button on a chapter chosen in
// its list, with a connection of the test's own to the bank (db) and spoken texts
// recorded in speech.
class LevelButtonStudyTest : public HwTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Chooses a chapter in the contents window ("All" as "Select All Chapters" does).
  static void ChooseInContents(const QString& chapter);
  // Presses the both-levels button; the study window it opens.
  static frmMain& PushBothLevels();
  static frmMain& StartSession(const QString& chapter) {
    ChooseInContents(chapter);
    return PushBothLevels();
  }
  // The first column of the first row of a query on db ("<error>" when it fails).
  QString Value(const QString& sql, const QString& param = {});

  fw::Database db;
  fw::RecordingSpeechSink speech;
};
