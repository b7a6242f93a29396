#pragma once
// Fixture study databases for tests: the real schema and default rows from assets/,
// plus a small question bank that shows the awkward cases (an apostrophe, an accented
// name, all three levels, notes tags, a picture).

#include <QString>
#include <QStringList>

namespace hwtest {

// Creates folder/KT9D.rsd (the folder is made when missing) and returns its path.
// Empty on failure. With bank false only the schema and the default rows are laid.
QString MakeFixtureDatabase(const QString& folder, bool bank = true);

// Lays the fixture database where the program looks for it:
// $HOME/Documents/"Larkspoint Data"/"KT9D.rsd". Returns its path.
QString InstallFixtureDatabase(bool bank = true);

// Runs SQL text (several statements) on a database file with the raw engine; true on
// success. Used to build fixtures and odd files without going through the layer.
bool RunSqlScript(const QString& path, const QString& sql, bool create = false);

// Another program opens the file with SQLite, runs the statements and closes it again,
// in a process of its own (as a backup tool or a second start of the program does): the
// rows it printed, each row's values joined by '|'. Sets *ok (when given) to whether it
// succeeded.
QStringList ReadAsAnotherProgram(const QString& path, const QStringList& statements, bool* ok = nullptr);

// The fixture bank's chapters, in storage order, and its size.
inline constexpr int kFixtureQuestionCount = 12;

}  // namespace hwtest
