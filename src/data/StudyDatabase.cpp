#include "data/StudyDatabase.h"

#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"

namespace data {

QString StudyDatabasePath() {
  return fw::FolderItem::DocumentsFolder().Child(kDataFolderName).Child(kDatabaseFileName).Path();
}

bool TryOpenStudyDatabase(fw::Database& db) {
  db.SetDatabaseFile(StudyDatabasePath());
  return db.Connect();
}

void OpenStudyDatabase(fw::Database& db) {
  if (TryOpenStudyDatabase(db)) return;
  fw::MsgBox(QStringLiteral("Cannot open the database.  Aborting."));
  fw::Quit();
}

}  // namespace data
