// Terminology tests and the glossary: the words of the student's vocabulary test, the
// whole terminology library, or terms drawn at random, printed one numbered item each,
// the tests with a write-in line, through the printing center's own connection.

#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Printing.h"
#include "printing/PageLayout.h"
#include "printing/frmBuild.h"

namespace {
constexpr int kWriteInWrap = 504;
const QString kVocabRows = QStringLiteral("select ID, Terms, Def, Extra from Vocab ORDER BY rowid");
}  // namespace

void frmBuild::UseDefaultTitle(const QString& title) {
  if (optDefaultTitle->Value()) txtTestTitle->SetText(title);
}

void frmBuild::cmCustomTest_Action() {
  UseDefaultTitle("Custom Vocab Test");
  rs = KT9D.SQLSelect(kVocabRows);
  PrintTermRows(TermItem::Term, true, 10);
  rs->MoveFirst();
}

void frmBuild::cmdCustomJeopardy_Action() {
  rs = KT9D.SQLSelect(kVocabRows);
  UseDefaultTitle("Custom Jeopardy Vocab Test");
  PrintTermRows(TermItem::Jeopardy, true, 10);
}

void frmBuild::cmdGlossary_Action() {
  UseDefaultTitle("Glossary");
  rs = KT9D.SQLSelect("select ID, terms, def, chapter from Terms order by terms");
  PrintTermRows(TermItem::Glossary, false, 5);
}

void frmBuild::cmdTermTest_Action() { RandomTermTest(txtRanTest, "Random Terminology Test", TermItem::Term); }
void frmBuild::cmdRanJep_Action() { RandomTermTest(txtJep, "Random Jeopardy Test", TermItem::Jeopardy); }

// A fresh connection for every draw (the one held before is closed); the typed count is
// read with the program's one count parser and goes into the statement bound.
void frmBuild::RandomTermTest(fw::TextField* countField, const QString& defaultTitle, TermItem item) {
  rs = nullptr;
  KT9D.Close();
  data::OpenStudyDatabase(KT9D);
  const std::optional<int> count = data::ParseCount(countField->Text());
  if (!count) {
    fw::MsgBox("You must enter a numeric value.");
    countField->SetFocus();
    return;
  }
  UseDefaultTitle(defaultTitle);
  rs = KT9D.SQLSelect("select * from Terms order by random() limit ?", QString::number(*count));
  PrintTermRows(item, true, 5);
}

void frmBuild::PrintTermRows(TermItem item, bool writeIn, int reserve) {
  printing::PageJob job;
  job.g = printing::PrintDialog();
  if (!job.g) return;
  job.build = this;
  job.txtN = txtN;
  job.txtP = txtP;
  fw::Graphics& g = job.G();
  fw::PrintJob running;
  rs->MoveFirst();
  while (!rs->Eof()) {
    printing::CountItem(job);
    txtTerms->SetText(rs->Field("Terms"));
    txtDef->SetText(rs->Field("Def"));
    g.SetTextFont(job.Typeface());
    if (job.page == 0) printing::PageStart(job);
    QString text;
    switch (item) {
      case TermItem::Term:
        text = txtN->Text() + ") " + txtTerms->Text();
        break;
      case TermItem::Jeopardy:
        text = txtN->Text() + ")  The Answer Is -->  " + txtDef->Text();
        break;
      case TermItem::Glossary:
        text = (chkNumbered->Value() ? txtN->Text() + ") " : QString()) + txtTerms->Text() + "  -  " + txtDef->Text();
        break;
    }
    if (printing::BreakTest(job, text, reserve)) printing::NewPage(job);
    g.SetTextSize(job.BodySize());
    printing::BodyText(job, text, true);
    if (writeIn) {
      g.DrawString(QString(75, '_') + ' ', job.left, job.y, kWriteInWrap);
      job.y += int(g.StringHeight(QString(74, '_'), kWriteInWrap) + g.TextHeight());
    }
    rs->MoveNext();
    fw::PrintJob::Yield();
  }
}
