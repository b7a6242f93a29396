#pragma once
// Base of the practice windows' tests: the fixture bank with narrative reviews in Recall
// (one title with an apostrophe, one in other letter case) and the six exam chapters with
// a few questions, the contents window open on it, spoken texts recorded and a
// connection of the test's own.

#include <QString>
#include <QStringList>
#include <vector>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/Database.h"
#include "framework/Speech.h"

class frmContents;

class PracticeTestBase : public HwTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static const QStringList& ExamChapters();
  QStringList Column(const QString& sql, const std::vector<QString>& params = {}) {
    return hwtest::Column(db, sql, params);
  }
  frmContents& Contents();

  QString mPath;
  fw::Database db;
  fw::RecordingSpeechSink speech;
};
