#pragma once
// Base of the progress window's tests: the fixture bank with chapters and sessions of
// the test's own (in a chosen storage order), the student's name, a pinned date, spoken
// texts recorded and a connection of the test's own.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "TestBase.h"
#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Speech.h"

class frmContents;
class frmRemember;
namespace charts {
class Chart123Data;
}

// A chapter row: name and Line, then its sessions' scores (stored in this order).
struct ChapterSeed {
  QString name;
  QString line;
  QStringList scores;
};

class ProgressTestBase : public HwTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the chapters and sessions with these (chapters in the order given; the
  // sessions of all chapters stored chapter by chapter, dated 01/0k/26), names the
  // student and lays the bank. extraSql runs last.
  void Seed(const std::vector<ChapterSeed>& chapters, const QString& name = "Sam", const QString& extraSql = {});
  // Opens the progress window through the contents window's hidden button.
  frmRemember& OpenThroughContents();
  frmContents& Contents();
  // Chooses the List1 row of a chapter (a failure when there is none).
  void ChooseChapter(frmRemember& w, const QString& chapter);
  // The cells of a list row, or of a column over all rows.
  static QStringList RowCells(fw::ListBox* list, int row);
  static QStringList ColumnCells(fw::ListBox* list, int column);
  // The graph's data table, its row titles and its values (column 0).
  static charts::Chart123Data& Graph(frmRemember& w);
  static QStringList GraphTitles(frmRemember& w);
  static std::vector<double> GraphValues(frmRemember& w);
  QStringList Column(const QString& sql, const std::vector<QString>& params = {});

  QString mPath;
  fw::Database db;
  fw::RecordingSpeechSink speech;
};
