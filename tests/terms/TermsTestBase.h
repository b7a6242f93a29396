#pragma once
// Base of the terminology window's and the vocabulary builder's tests: a bank whose
// library holds a term with an apostrophe, two terms equal but for letter case and one
// stored with blanks around it, and whose test (Vocab) already holds a word. Spoken texts
// are recorded; a connection of the test's own reads the tables back.

#include <QString>
#include <QStringList>
#include <vector>

#include "TestBase.h"
#include "framework/Database.h"
#include "framework/Speech.h"

namespace fw {
class RectControl;
class ListBox;
}  // namespace fw

class TermsTestBase : public HwTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The library's rows in storage order: term, definition.
  static const std::vector<std::pair<QString, QString>>& LibraryRows();

  // The column of every row of a query, in the order the query gives them.
  QStringList Column(const QString& sql, const std::vector<QString>& params = {});
  int Count(const QString& table);

  // Types text into a control as the student does: a key press and a key release for
  // each character.
  static void Type(fw::RectControl* c, const QString& text);
  // A double click with the mouse on a row of a list, as the toolkit delivers it.
  static void DoubleClickRow(fw::ListBox* list, int row);
  // The rows of a list, in its order.
  static QStringList Rows(fw::ListBox* list);
  // The row holding a text; a failure when there is none.
  static int RowOf(fw::ListBox* list, const QString& text);

  QString mPath;
  fw::Database db;
  fw::RecordingSpeechSink speech;
};
