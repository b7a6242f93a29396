// Leaving a study session through Exit: the session marks are emptied, the session's
// summary goes into the settings row, a better score and the study time are handed to
// the contents window, one results row is appended, and the contents window comes back
// refreshed while this window closes. All of it is stored in one transaction on this
// window's connection: a session is stored whole or not at all, and when a write fails
// the student is told and the session stays open.

#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Clock.h"
#include "framework/Controls.h"
#include "framework/Speech.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

// The stored high score of a chapter (Chapters.Line); nullopt when no chapter row has
// that name, as for "All".
std::optional<QString> StoredHighScore(fw::Database& db, const QString& chapter) {
  fw::RecordSetPtr row = db.SQLSelect("SELECT Line FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid",
                                      chapter.toUpper());
  if (!row || row->RecordCount() == 0) return std::nullopt;
  return row->Field("Line");
}

// The studied chapter gets a better score as its high score and the session's study
// time, through the contents window pointed at that chapter; the writes go through the
// study window's connection, which holds Exit's transaction. False when a write failed.
bool CreditChapter(frmMain& m, frmContents& contents, const QString& studied) {
  if (!study::SameText(contents.txtK->Text(), studied) || !study::SameText(contents.txtChapter->Text(), studied)) {
    contents.txtK->SetText(studied);
    contents.txtChapter->SetText(studied);
    contents.GetLastScore();
  }

  // A better score than the one stored for that chapter becomes its high score; an
  // equal one is not stored, and "All" has no chapter row to store it in.
  if (const auto stored = StoredHighScore(m.KT9D, studied)) {
    if (data::ToInt(*stored) < data::ToInt(m.txtScore->Text())) {
      contents.txtLastScore->SetText(m.txtScore->Text());
      if (!contents.SaveLastScore(m.KT9D)) return false;
    }
  }

  // The study timer's minutes and hours; its seconds are not kept.
  contents.txtNewMinutes->SetText(m.txtMinutes->Text());
  contents.txtNewHours->SetText(m.txtHours->Text());
  return contents.AddTimes(m.KT9D);
}

}  // namespace

bool frmMain::cmdExit_Action(fw::EventArgs&) {
  SetMouseCursor(fw::cursors::kWait);
  fw::Transaction session(KT9D);
  bool stored = session.Open() && KT9D.SQLExecute("update Mark set XX=''");
  fw::Speak(" ", true);

  const bool all = data::IsAllChapters(txtK->Text());
  // A session on no chapter (a file holding a chapter without a name) is neither kept
  // as the last session nor credited with a score or study time.
  const bool named = !txtK->Text().trimmed().isEmpty();
  txtChapterLook->SetText(txtK->Text());
  txtQNUMLook->SetText(all ? txtCall->Text() : txtQNUM->Text());

  using data::Settings;
  Settings settings(KT9D);  // read before the summary fields below are taken
  std::vector<std::pair<Settings::Column, QString>> summary = {
      {Settings::Correct, txtCorrect->Text().trimmed()},
      {Settings::Incorrect, txtIncorrect->Text().trimmed()},
      {Settings::Score, txtScore->Text().trimmed()},
      {Settings::Count, txtCount1->Text().trimmed()},
      {Settings::StudyTime, txtTimer2->Text().trimmed()},
      {Settings::Date, lblDate->Text().trimmed()},
      {Settings::Time, lblTime->Text().trimmed()},
      {Settings::Total, (all ? txtCall->Text() : txtQNUM->Text()).trimmed()},
  };
  if (named) summary.emplace_back(Settings::Chapter, txtChapterLook->Text().trimmed());
  if (stored && settings.Exists()) stored = settings.Write(summary);

  // The score and the time belong to the chapter this session ended on. The contents
  // window may still hold another choice (the chapter popup switched chapter, a saved
  // session was resumed): it is pointed at the studied chapter first, which also loads
  // that chapter's held study time for the addition below.
  frmContents& contents = fw::Get<frmContents>();
  const QString studied = txtK->Text();
  if (stored && named) stored = CreditChapter(*this, contents, studied);

  stored = stored && RememberScore() && session.Commit();
  SetMouseCursor(fw::cursors::kArrow);
  if (!stored) {
    // Nothing of the session is stored: the contents window forgets the time and score
    // it was handed, and the session goes on.
    fw::TellWriteFailed(KT9D);
    if (named) contents.GetLastScore();
    return false;
  }

  contents.Show();
  Close();
  contents.GetScore();
  contents.cmdGet->Push();
  return false;
}

// One results row per session left, also when nothing was answered, under the chapter
// of the question on view, else the session's chapter; never under no chapter. False
// when the write failed.
bool frmMain::RememberScore() {
  QString chapter = txtChapter->Text().trimmed();
  if (chapter.isEmpty()) chapter = txtK->Text().trimmed();
  if (chapter.isEmpty()) return true;
  fw::DatabaseRecord row;
  row.Column("Score", txtScore->Text().trimmed());
  row.Column("Chapter", chapter);
  row.Column("Date", fw::TodayShortDate());
  fw::Transaction write(KT9D);
  return KT9D.InsertRecord("Remember", row) && write.Commit();
}

bool frmMain::_FileExit_Action() {
  cmdExit->Push();
  return false;
}

bool frmMain::Timer6_Action(fw::EventArgs&) {
  cmdExit->Push();
  return false;
}

bool frmMain::Timer7_Action(fw::EventArgs&) {
  cmdExit->Push();
  return false;
}
