// The last session's panel, the chosen chapter's high score and study time, the study
// time of all chapters, and the two study-time resets of the Options menu.

#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"

using contents::FormatWhole;

namespace {

// The row of a chapter, found by its name without regard to case; the name is bound.
// "All" is never a chapter: its lookup finds nothing, as does an empty name.
fw::RecordSetPtr FindChapter(fw::Database& db, const QString& name) {
  if (data::IsAllChapters(name)) return nullptr;
  return db.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = ?", name.toUpper());
}

QString FieldOf(const fw::RecordSetPtr& rs, const char* column) {
  return rs ? rs->Field(QString::fromLatin1(column)) : QString();
}

// Writes columns of the found row; a lookup that found nothing stores nothing (and
// has not failed). False when the write failed.
bool StoreChapter(fw::Database& db, const fw::RecordSetPtr& rs, std::initializer_list<std::pair<const char*, QString>> values) {
  if (!rs || rs->Eof()) return true;
  fw::Transaction write(db);
  rs->Edit();
  for (const auto& [column, value] : values) rs->SetField(QString::fromLatin1(column), value);
  return rs->Update() && write.Commit();
}

}  // namespace

void frmContents::GetScore() {
  using data::Settings;
  const Settings settings(KT9D);
  txtCorrect->SetText(settings.Text(Settings::Correct));
  txtIncorrect->SetText(settings.Text(Settings::Incorrect));
  txtScore->SetText(settings.Text(Settings::Score));
  txtCount->SetText(settings.Text(Settings::Count));
  txtQNUMLook->SetText(settings.Text(Settings::Total));
  txtChapterLook->SetText(settings.Text(Settings::Chapter));
  txtTime->SetText(settings.Text(Settings::StudyTime));
  txtDate->SetText(settings.Text(Settings::Date));
  txtTime2->SetText(settings.Text(Settings::Time));
  txtSkin->SetText(settings.Text(Settings::Skin));
  txtUser->SetText(settings.Text(Settings::First) + " " + settings.Text(Settings::User));

  staScores->SetText(contents::LastSessionCaptions());
  contents::LastSession s;
  s.chapter = txtChapterLook->Text();
  s.date = txtDate->Text();
  s.time = txtTime2->Text();
  s.duration = txtTime->Text();
  s.correct = txtCorrect->Text();
  s.incorrect = txtIncorrect->Text();
  s.score = txtScore->Text();
  s.count = txtCount->Text();
  staScores2->SetText(contents::LastSessionValues(s));

  // A file whose last session names no chapter opens on the whole bank.
  const QString last = txtChapterLook->Text().trimmed().isEmpty() ? data::kAllChapters : txtChapterLook->Text();
  txtK->SetText(last);
  txtChapter->SetText(last);
}

void frmContents::GetLastScore() {
  rs = FindChapter(KT9D, txtK->Text());
  txtLastScore->SetText(FieldOf(rs, "Line"));
  txtMinutes->SetText(FieldOf(rs, "Minutes"));
  txtHours->SetText(FieldOf(rs, "Hours"));
  const bool shown = !txtLastScore->Text().isEmpty();
  lblScore->SetText(shown ? "High Score -->" : "");
  lblPercent->SetVisible(shown);
}

bool frmContents::SaveLastScore() { return SaveLastScore(KT9D); }

bool frmContents::SaveLastScore(fw::Database& db) {
  const bool stored = StoreChapter(db, FindChapter(db, txtK->Text()), {{"Line", txtLastScore->Text().trimmed()}});
  lblScore->SetText("New High Score --> ");
  return stored;
}

bool frmContents::AddTimes(fw::Database& db) {
  // The session's time is added to the chapter's time as stored now, read on the
  // caller's connection inside its change (Exit's transaction holds the file for
  // writing from its start): another copy of the program may have added its own session
  // since this window read the chapter, and that time stays.
  const fw::RecordSetPtr chapter = FindChapter(db, txtChapter->Text());
  if (chapter && !chapter->Eof()) {
    txtMinutes->SetText(chapter->Field("Minutes"));
    txtHours->SetText(chapter->Field("Hours"));
  }
  const contents::StudyTime t =
      contents::AddSessionTime(txtMinutes->Text(), txtHours->Text(), txtNewMinutes->Text(), txtNewHours->Text());
  txtMinutes->SetText(FormatWhole(t.minutes));
  txtHours->SetText(FormatWhole(t.hours));
  return StoreChapter(db, chapter, {{"Minutes", txtMinutes->Text().trimmed()}, {"Hours", txtHours->Text().trimmed()}});
}

void frmContents::GetTotalTime() {
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  txtTotalMinutes->SetText("");
  txtTotalHours->SetText("");
  rs = KT9D.SQLSelect("SELECT * FROM Chapters");
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    txtNewMinutes->SetText(rs->Field("Minutes"));
    txtNewHours->SetText(rs->Field("Hours"));
    if (txtNewMinutes->Text().isEmpty()) continue;
    const contents::StudyTime t = contents::AddToTotal(txtTotalMinutes->Text(), txtTotalHours->Text(),
                                                       txtNewMinutes->Text(), txtNewHours->Text());
    txtTotalMinutes->SetText(FormatWhole(t.minutes));
    txtTotalHours->SetText(FormatWhole(t.hours));
  }
}

bool frmContents::_mnuDeleteStudyAllChapters_Action() {
  if (!fw::AskYesNo("Do you really want to reset the Study Time Timer For All Chapters?  This process cannot be "
                    "undone."))
    return false;
  rs = KT9D.SQLSelect("select * from Chapters");
  // Every chapter's time or none.
  const bool stored = fw::StoreWhole(KT9D, [&] {
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
      rs->Edit();
      rs->SetField("Minutes", "");
      rs->SetField("Hours", "");
      if (!rs->Update()) return false;
    }
    return true;
  });
  if (!stored) return false;
  // The held time would otherwise be written back by the next session's AddTimes.
  GetLastScore();
  cmdGet->Push();
  return false;
}

bool frmContents::_mnuResetTimeCurrentChapter_Action() {
  if (!fw::AskYesNo("Do you really want to reset the Study Time Timer For chapter " + txtChapter->Text() +
                    "  This process cannot be undone."))
    return false;
  rs = FindChapter(KT9D, txtChapter->Text());
  if (!StoreChapter(KT9D, rs, {{"Minutes", ""}, {"Hours", ""}})) {
    fw::TellWriteFailed(KT9D);
    return false;
  }
  // The held time would otherwise be written back by the next session's AddTimes.
  GetLastScore();
  cmdGet->Push();
  return false;
}
