/*
 * Reads and writes two single-row settings tables through typed columns, each mapped here to its
 * stored column name. Each accessor opens its record set once, when it is constructed, and keeps
 * it; Text and Rgb read the current row, and Write edits that same row and updates it in one step,
 * so later reads see the written values.
 */
#include "data/SettingsRows.h"

namespace data {
namespace {

// Every enumerator has a case; the empty name after the switch is reached only by a value outside
// the enum.
const char* Name(Settings::Column c) {
  switch (c) {
    case Settings::FontMain: return "fontmain";
    case Settings::FontSize: return "fontbold";
    case Settings::PrintSize: return "fontItal";
    case Settings::TitleColour: return "fontColor";
    case Settings::TextColour: return "backcolor";
    case Settings::StudyTime: return "balloon";
    case Settings::Skin: return "skin";
    case Settings::AnswerMode: return "state";
    case Settings::Correct: return "Correct";
    case Settings::Incorrect: return "Incorrect";
    case Settings::Score: return "Score";
    case Settings::Count: return "Count";
    case Settings::Total: return "Total";
    case Settings::Chapter: return "Chapter";
    case Settings::Date: return "Date1";
    case Settings::Time: return "Time1";
    case Settings::User: return "User";
    case Settings::First: return "First";
  }
  return "";
}

const char* Name(RecallSettings::Column c) {
  switch (c) {
    case RecallSettings::SizeMode: return "Count";
    case RecallSettings::StudentName: return "Chapter";
  }
  return "";
}

}  // namespace

// Images and Call are selected but no Column names them, so no accessor here reads or writes them;
// ordering by rowid makes the first stored row the one the accessor sits on.
Settings::Settings(fw::Database& db)
    : mRow(db.SQLSelect(
          "SELECT ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state, Call, "
          "Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First FROM Settings1 "
          "ORDER BY rowid")) {}

bool Settings::Exists() const { return !mRow->Eof(); }

QString Settings::Text(Column column) const { return mRow->Field(Name(column)); }

std::uint32_t Settings::Rgb(Column column) const { return mRow->ColorField(QString::fromLatin1(Name(column))); }

bool Settings::Write(const std::vector<std::pair<Column, QString>>& texts,
                     const std::vector<std::pair<Column, std::uint32_t>>& colours) {
  mRow->Edit();
  // A column passed in both lists is set twice, the colour last, before the single Update.
  for (const auto& [column, text] : texts) mRow->SetField(QString::fromLatin1(Name(column)), text);
  for (const auto& [column, rgb] : colours) mRow->SetColorField(QString::fromLatin1(Name(column)), rgb);
  return mRow->Update();
}

// Selects every column; only Count and Chapter are ever named by RecallSettings::Column.
RecallSettings::RecallSettings(fw::Database& db) : mRow(db.SQLSelect("SELECT * FROM Recall ORDER BY rowid")) {}

bool RecallSettings::Exists() const { return !mRow->Eof(); }

QString RecallSettings::Text(Column column) const { return mRow->Field(Name(column)); }

bool RecallSettings::Write(Column column, const QString& value) {
  mRow->Edit();
  mRow->SetField(QString::fromLatin1(Name(column)), value);
  return mRow->Update();
}

}  // namespace data
