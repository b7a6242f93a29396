#pragma once
// Base of the terminology window's and the vocabulary builder's tests: a bank whose
// library holds a term with an apostrophe, two terms equal but for letter case and one
// stored with blanks around it, and whose test (Vocab) already holds a word. Spoken texts
// are recorded; a connection of the test's own reads the tables back.

#include <QString>
#include <QStringList>
#include <vector>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/Database.h"
#include "framework/Speech.h"

using hwtest::DoubleClickRow;
using hwtest::RowOf;
using hwtest::Rows;
using hwtest::Type;

class TermsTestBase : public HwTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The library's rows in storage order: term, definition.
  static const std::vector<std::pair<QString, QString>>& LibraryRows();

  // The first column of every row of a query on the test's connection.
  QStringList Column(const QString& sql, const std::vector<QString>& params = {}) {
    return hwtest::Column(db, sql, params);
  }
  int Count(const QString& table);

  QString mPath;
  fw::Database db;
  fw::RecordingSpeechSink speech;
};
