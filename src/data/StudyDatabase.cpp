#include "data/StudyDatabase.h"

#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"

namespace data {

QString StudyDatabasePath() {
  return fw::FolderItem::DocumentsFolder().Child(kDataFolderName).Child(kDatabaseFileName).Path();
}

namespace {

// The file last found sound. Every window opens its own connection; the check of the
// whole file runs at the first one, and damage that appears later is reported by the
// connection that meets it.
QString& LastSoundFile() {
  static QString path;
  return path;
}

// Connects and checks the file's structure; on damage the connection is closed and
// problem says what is wrong.
bool Connect(fw::Database& db, QString* problem) {
  db.SetDatabaseFile(StudyDatabasePath());
  const QString signature = db.DatabaseFile();
  db.SetVerifyOnConnect(signature != LastSoundFile());
  if (!db.Connect()) {
    if (problem) *problem = db.DamageFound();
    return false;
  }
  LastSoundFile() = signature;
  return true;
}

}  // namespace

bool TryOpenStudyDatabase(fw::Database& db) { return Connect(db, nullptr); }

void OpenStudyDatabase(fw::Database& db) {
  QString problem;
  if (Connect(db, &problem)) return;
  if (!problem.isEmpty()) fw::Database::ReportDamagedFile(StudyDatabasePath(), problem);
  fw::MsgBox(QStringLiteral("Cannot open the database.  Aborting."));
  fw::Quit();
}

}  // namespace data
