#pragma once
// The two settings rows of the study file, each read and written through one typed
// accessor: the Settings1 row (question fonts and colours, the answer mode, the skin,
// the last test's summary) and the first Recall row (the contents window's size mode
// and the student's name). Column names are written here only.

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Database.h"

namespace data {

// The one Settings1 row, read when the accessor is made (the first row in storage
// order). Writes go to that row and update what the accessor reads.
class Settings {
 public:
  enum Column {
    FontMain,   // the question fields' typeface
    FontSize,   // their size as typed (column fontbold)
    PrintSize,  // the printed text size (column fontItal)
    TitleColour,  // the printed title colour (column fontColor)
    TextColour,   // the question text colour (column backcolor)
    StudyTime,  // the last test's study timer (column balloon)
    Skin,
    AnswerMode,  // column state
    Correct,
    Incorrect,
    Score,
    Count,
    Total,
    Chapter,
    Date,  // column Date1
    Time,  // column Time1
    User,
    First,
  };

  explicit Settings(fw::Database& db);
  bool Exists() const;
  QString Text(Column column) const;
  // A colour column as 0xRRGGBB (black when it holds nothing).
  std::uint32_t Rgb(Column column) const;

  // Writes the texts (and colours) to the row in one update; false when there is no row
  // or the write fails.
  bool Write(const std::vector<std::pair<Column, QString>>& texts,
             const std::vector<std::pair<Column, std::uint32_t>>& colours = {});

 private:
  fw::RecordSetPtr mRow;
};

// The first Recall row, which comes with the file (none is ever made).
class RecallSettings {
 public:
  enum Column {
    SizeMode,     // "Max" or "Normal" (column Count)
    StudentName,  // column Chapter
  };

  explicit RecallSettings(fw::Database& db);
  bool Exists() const;
  QString Text(Column column) const;
  // Writes one value to the row; false when there is no row or the write fails.
  bool Write(Column column, const QString& value);

 private:
  fw::RecordSetPtr mRow;
};

}  // namespace data
