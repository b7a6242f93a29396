#pragma once
// The base of the printing tests: the fixture bank, a session opened as the contents
// window opens one, the printing center reached through the study window's Print, and
// recorded printouts read back as rows of text.

#include <QString>
#include <QStringList>

#include "StudyTestBase.h"
#include "framework/Database.h"
#include "framework/Graphics.h"

class frmBuild;
class frmMain;

class PrintTestBase : public StudyTestBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A session on the chapter, then the study window's Print.
  frmBuild& OpenCenter(const QString& chapter, const QString& level = QStringLiteral("3Ch"));
  // The first column of the first row of a query on the test's own connection.
  QString Value(const QString& sql);
  // Runs a statement on the test's own connection.
  void Exec(const QString& sql);

  // The texts of a recorded printout as "page|x|y|text".
  static QStringList Placed(const fw::Graphics& g);
  // The texts alone.
  static QStringList Texts(const fw::Graphics& g);
  // The body texts alone: those drawn at the left margin 50 below the title and above
  // the footer.
  static QStringList Body(const fw::Graphics& g);

  fw::Database db;
};
