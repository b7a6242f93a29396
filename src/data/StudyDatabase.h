#pragma once
// The study database every window connects to: Documents/"Larkspoint Data"/"KT9D.rsd".

#include <QString>

#include "framework/Database.h"

namespace data {

inline const QString kDataFolderName = QStringLiteral("Larkspoint Data");
inline const QString kDatabaseFileName = QStringLiteral("KT9D.rsd");

// The full path of the study database in the user's Documents folder.
QString StudyDatabasePath();

// Points db at the study database and connects. On failure shows
// "Cannot open the database.  Aborting." and quits the program (does not return).
void OpenStudyDatabase(fw::Database& db);

// The same without the message and the quit: true when connected.
bool TryOpenStudyDatabase(fw::Database& db);

}  // namespace data
