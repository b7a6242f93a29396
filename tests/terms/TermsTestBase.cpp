#include "TermsTestBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "Fixtures.h"
#include "framework/Control.h"

namespace {

QString Quoted(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

}  // namespace

const std::vector<std::pair<QString, QString>>& TermsTestBase::LibraryRows() {
  static const std::vector<std::pair<QString, QString>> rows = {
      {"Nozzle", "The fitting that shapes the stream."},
      {"Backdraft", "A sudden fire when air reaches a hot, starved room."},
      {"Firefighter's Helmet", "The crew's head protection."},
      {"Flashover", "Every surface in a room ignites at once."},
      {"FLASHOVER", "The capital letters of the same word."},
      {"  Pike Pole  ", "A pole with a hook for pulling ceilings."},
      {"Halyard", "The rope that raises a fly section."},
  };
  return rows;
}

void TermsTestBase::SetUp() {
  HwTest::SetUp();
  mPath = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mPath.isEmpty());
  QString sql = "DELETE FROM Terms; DELETE FROM Vocab;";
  for (const auto& [term, def] : LibraryRows())
    sql += "INSERT INTO Terms (terms, def, chapter) VALUES (" + Quoted(term) + ", " + Quoted(def) + ", '');";
  sql += "INSERT INTO Vocab (Terms, Def) VALUES ('Halyard', 'The rope that raises a fly section.');";
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, sql));
  db.SetDatabaseFile(mPath);
  ASSERT_TRUE(db.Connect());
  fw::SetSpeechSink(&speech);
}

void TermsTestBase::TearDown() {
  fw::SetSpeechSink(nullptr);
  db.Close();
  HwTest::TearDown();
}

QStringList TermsTestBase::Column(const QString& sql, const std::vector<QString>& params) {
  QStringList out;
  fw::RecordSetPtr r = db.SQLSelect(sql, params);
  EXPECT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
  for (; r && !r->Eof(); r->MoveNext()) out << r->IdxField(1);
  return out;
}

int TermsTestBase::Count(const QString& table) {
  const QStringList n = Column("SELECT COUNT(*) FROM " + table);
  return n.isEmpty() ? -1 : n.first().toInt();
}

void TermsTestBase::Type(fw::RectControl* c, const QString& text) {
  QWidget* w = c->Widget();
  w->setFocus();
  // Typing goes on at the end of what the field holds.
  if (auto* field = dynamic_cast<fw::TextEdit*>(c)) field->SetSelStart(int(field->Text().size()));
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

void TermsTestBase::DoubleClickRow(fw::ListBox* list, int row) {
  auto* tree = qobject_cast<QTreeWidget*>(list->Widget());
  ASSERT_NE(tree, nullptr);
  tree->scrollToItem(tree->topLevelItem(row));
  const QPoint at = tree->visualItemRect(tree->topLevelItem(row)).center();
  QWidget* port = tree->viewport();
  const QPointF global = port->mapToGlobal(QPointF(at));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &ev);
  }
}

QStringList TermsTestBase::Rows(fw::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
  return out;
}

int TermsTestBase::RowOf(fw::ListBox* list, const QString& text) {
  const int row = Rows(list).indexOf(text);
  EXPECT_GE(row, 0) << "no row " << text.toStdString();
  return row;
}
