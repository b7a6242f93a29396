// Clearing the stored results (all, or one chapter's), changing the student's name and
// the window's stopwatch.

#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "progress/SessionStatistics.h"
#include "progress/frmRemember.h"

namespace {

QString Whole(long long n) { return QString::number(n); }

}  // namespace

void frmRemember::cmdErase_Action() {
  const QString name = StudentName();
  fw::Speak(name + " are you sure you want to delete the saved results from all your sessions?  This action cannot "
                   "be undone!",
            false);
  if (!fw::AskYesNo("Do you really want to delete all your session records?  This action cannot be undone! ")) {
    fw::Speak("Record Deletion has been cancelled " + name, false);
    fw::MsgBox("Record Deletion Has Been Cancelled " + name);
    return;
  }
  // The sessions go and every chapter is marked as without results in one transaction:
  // either both happen or neither, and the window says which.
  const bool done = fw::StoreWhole(KT9D, [&] {
    return KT9D.SQLExecute("DELETE FROM Remember") &&
           KT9D.SQLExecute("UPDATE Chapters SET Line = ?", data::kNoResults);
  });
  if (!done) return;
  List2->DeleteAllRows();
  List1->DeleteAllRows();
  fw::MsgBox("All data has been erased. You can now resume studying and the building a new database of test results");
  cmdWorst->SetEnabled(false);
}

void frmRemember::cmdClearChapter_Action() {
  const QString chapter = txtK->Text();
  // Only a chapter of the bank can be cleared: with no chapter chosen, "All" or a name
  // that no chapter row bears nothing is asked and nothing changes.
  if (chapter.isEmpty() || data::IsAllChapters(chapter)) return;
  const QString key = chapter.toUpper();
  const fw::RecordSetPtr row =
      KT9D.SQLSelect("SELECT rowid AS R FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1", key);
  if (!row || row->RecordCount() == 0) return;
  if (!fw::AskYesNo("Do you really want to reset your Studying Results for chapter   " + chapter +
                    " ?  This process cannot be undone."))
    return;
  const QString count = txtNum->Text();
  txtNum->SetText(Whole(progress::ScoreOf(txtNum->Text()) - 1LL));
  // The first matching chapter row is marked and every session of the chapter (in any
  // letter case) deleted, together.
  const bool done = fw::StoreWhole(KT9D, [&] {
    return KT9D.SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = ?", data::kNoResults, row->Field("R")) &&
           KT9D.SQLExecute("DELETE FROM Remember WHERE UPPER(Chapter) = ?", key);
  });
  if (!done) txtNum->SetText(count);
}

void frmRemember::cmdChangeName_Action() {
  txtChangeName->SetVisible(true);
  txtChangeName->SetFocus();
}

bool frmRemember::txtChangeName_KeyDown(const QString& key) {
  if (key != QString(QChar(13))) return false;
  const QString name = txtChangeName->Text();
  // The name lives in the first Recall row, which comes with the file; none is made.
  data::RecallSettings recall(KT9D);
  if (recall.Exists()) {
    if (!fw::StoreWhole(KT9D, [&] { return recall.Write(data::RecallSettings::StudentName, name); })) return false;
  }
  fw::Get<frmContents>().txtEnterName->SetText(name);
  txtChangeName->SetVisible(false);
  cmdWorst->Push();
  return false;
}

void frmRemember::Timer100_Action() { cmdTime->Push(); }

void frmRemember::cmdTime_Action() {
  const long long s = progress::ScoreOf(txtSeconds->Text()) + 1LL;
  long long m = progress::ScoreOf(txtMinutes->Text());
  txtSeconds->SetText(Whole(s));
  if (s == 60) {
    txtSeconds->SetText("0");
    ++m;
    txtMinutes->SetText(Whole(m));
  }
  if (m == 60) {
    txtMinutes->SetText("0");
    txtHours->SetText(Whole(progress::ScoreOf(txtHours->Text()) + 1LL));
  }
}
