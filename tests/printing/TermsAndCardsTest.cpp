// The terminology tests and glossary from Terms and Vocab through the printing center's
// own connection, and the flash cards with their spoken help.

#include <set>

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

// A write-in line is 75 underscores and a space. Tests tell write-in rows from item rows by
// comparing text against this value.
const QString kWriteIn = QString(75, '_') + ' ';

// Installs a recording speech sink and adds rows: one to Terms, giving four Terms rows in all, and
// two to Vocab, one of whose definitions is repeated twenty times so that it wraps over several
// lines.
class TermsAndCardsTest : public PrintTestBase {
 protected:
  void SetUp() override {
    PrintTestBase::SetUp();
    if (HasFatalFailure()) return;
    fw::SetSpeechSink(&speech);
    // The doubled quote is the SQL escape for an apostrophe, so the stored text reads "driver's".
    Exec("INSERT INTO Terms (terms, def) VALUES ('Apparatus', 'Any fire engine, the driver''s pride.')");
    Exec("INSERT INTO Vocab (Terms, Def) VALUES ('Wye', 'A fitting that splits one line into two.'), "
         "('Captain''s log', '" + QString("A very long definition that wraps. ").repeated(20) + "')");
  }
  void TearDown() override {
    // The global sink is cleared before the base tear-down, so it no longer points at this
    // fixture's member once the fixture is gone.
    fw::SetSpeechSink(nullptr);
    PrintTestBase::TearDown();
  }
  fw::Graphics* Press(fw::PushButton* button, int height = 792) {
    // Same as the question tests: a recorded print of width 612 and the given height, then the
    // push.
    responder().NextPrint(PrintAnswer::Recorded(612, height));
    button->Push();
    return responder().LastPrintout();
  }
  fw::RecordingSpeechSink speech;
};

TEST_F(TermsAndCardsTest, EachTermJobPrintsItsSourceItemsAndWriteInLines) {
  // Each case names a button by its object name and lists the item rows it must print, whether
  // each item gets a write-in line, and the term rs must stand on afterwards.
  struct Case {
    const char* button;
    QString count;
    QString title;
    QStringList items;  // in order, without the write-in lines
    bool writeIn;
    QString rsAfter;    // the term rs stands on afterwards ("" at its end)
  } cases[] = {
      {"cmCustomTest", "", "Custom Vocab Test", {"1) Wye", "2) Captain's log"}, true, "Wye"},
      {"cmdCustomJeopardy", "", "Custom Jeopardy Vocab Test",
       {"1)  The Answer Is -->  A fitting that splits one line into two.",
        "2)  The Answer Is -->  " + QString("A very long definition that wraps. ").repeated(20)},
       true, ""},
      {"cmdGlossary", "", "Glossary",
       {"Apparatus  -  Any fire engine, the driver's pride.",
        "Backdraft  -  A sudden fire when air reaches a hot, starved room.",
        "Halyard  -  The rope that raises a fly section.", "Nozzle  -  The fitting that shapes the stream."},
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    // Looks the button up by name so that one loop covers all three jobs.
    fw::Graphics* g = Press(b.Find<fw::PushButton>(c.button));
    ASSERT_TRUE(g);
    EXPECT_EQ(b.txtTestTitle->Text(), c.title);
    QStringList items, lines;
    for (const fw::DrawnText& t : g->Texts()) {
      // Rows at y 20 and y 730 are skipped, which leaves only item and write-in rows.
      if (t.y == 20 || t.y == 730) continue;
      (t.text == kWriteIn ? lines : items) << t.text;
      // Write-in lines wrap at 504 and items at 468.
      EXPECT_EQ(t.wrap, t.text == kWriteIn ? 504 : 468);
    }
    EXPECT_EQ(items, c.items);
    // The Vocab jobs give exactly one write-in per item, and the glossary gives none.
    EXPECT_EQ(lines.size(), c.writeIn ? c.items.size() : 0);
    // txtN receives the item count and txtP "2" after every job.
    EXPECT_EQ(b.txtN->Text(), QString::number(c.items.size()));
    EXPECT_EQ(b.txtP->Text(), "2");
    EXPECT_EQ(b.rs->Field("Terms"), c.rsAfter);
    // The first drawn text of every job is its title.
    EXPECT_EQ(Texts(*g).value(0), c.title);
    EXPECT_EQ(fw::Get<frmMain>().txtSet->Text(), "1");  // the study window is not used
  }
}

TEST_F(TermsAndCardsTest, TheWriteInLineStandsOneLineBelowTheWrappedItem) {
  frmBuild& b = OpenCenter("Pumps");
  b.txtPrintFont->SetText("10");
  fw::Graphics* g = Press(b.cmdCustomJeopardy);
  ASSERT_TRUE(g);
  // The probe measures with the same page size and text size as the print.
  auto probe = fw::Graphics::PageRecording(612, 792);
  probe->SetTextSize(10);
  const double line = probe->TextHeight();
  std::vector<fw::DrawnText> body;
  for (const fw::DrawnText& t : g->Texts())
    if (t.y != 20 && t.y != 730) body.push_back(t);
  // Two items, each followed by its write-in line.
  ASSERT_EQ(body.size(), 4u);
  // Each row starts one line below the wrapped bottom of the row above it.
  EXPECT_EQ(body[1].y, body[0].y + probe->StringHeight(body[0].text, 468) + line);
  // The write-in row's height is measured at the 504 width that write-in rows use.
  EXPECT_EQ(body[2].y, body[1].y + probe->StringHeight(QString(74, '_'), 504) + line);
  // Confirms the second definition really spans more than two lines, so the next check tests
  // wrapped height and not a single line.
  EXPECT_GT(probe->StringHeight(body[2].text, 468), 2 * line);  // the long definition wraps
  EXPECT_EQ(body[3].y, body[2].y + probe->StringHeight(body[2].text, 468) + line);
}

TEST_F(TermsAndCardsTest, GlossaryNumbersEveryEntryOnlyWithNumberSet) {
  frmBuild& b = OpenCenter("Pumps");
  // Numbering is turned on together with the custom-title option.
  b.chkNumbered->SetValue(true);
  b.optCustomTitle->SetValue(true);
  fw::Graphics* g = Press(b.cmdGlossary);
  ASSERT_TRUE(g);
  EXPECT_EQ(b.txtTestTitle->Text(), "");  // a custom title is left as it is
  // With numbering on, entries are prefixed "1) ", "2) " in print order.
  EXPECT_EQ(Texts(*g).mid(3, 2), (QStringList{"1) Apparatus  -  Any fire engine, the driver's pride.",
                                              "2) Backdraft  -  A sudden fire when air reaches a hot, starved room."}));
}

TEST_F(TermsAndCardsTest, RandomTestsCheckTheCountAndBindIt) {
  frmBuild& b = OpenCenter("Pumps");
  b.txtTestTitle->SetText("Mine");
  // Empty text, letters, signs, a decimal, an exponent and SQL text are all refused. Each gives
  // the one message and no dialog, and leaves the title alone.
  for (const QString& bad : {QString(""), QString("abc"), QString("-1"), QString("+2"), QString("1.5"),
                             QString("1e2"), QString("2; DROP TABLE Terms")}) {
    SCOPED_TRACE(bad.toStdString());
    responder().ClearMessages();
    b.txtRanTest->SetText(bad);
    b.cmdTermTest->Push();
    EXPECT_EQ(responder().Messages(), QStringList{"You must enter a numeric value."});
    EXPECT_EQ(b.txtTestTitle->Text(), "Mine");
    EXPECT_EQ(responder().PrintDialogsShown(), 0);
    // A refused count leaves the KT9D connection open.
    EXPECT_TRUE(b.KT9D.IsConnected());
  }
  // Four rows remain, so the SQL-looking count never reached the table.
  EXPECT_EQ(Value("SELECT count(*) FROM Terms"), "4");

  b.txtJep->SetText("2");
  // txtJep sets the random Jeopardy count, and two definitions print.
  fw::Graphics* g = Press(b.cmdRanJep);
  ASSERT_TRUE(g);
  EXPECT_EQ(b.txtTestTitle->Text(), "Random Jeopardy Test");
  QStringList items;
  for (const fw::DrawnText& t : g->Texts())
    if (t.x == 50 && t.y != 20 && t.y != 730 && t.text != kWriteIn) items << t.text;
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(items[0].startsWith("1)  The Answer Is -->  "));
  EXPECT_TRUE(items[1].startsWith("2)  The Answer Is -->  "));

  // A count above the table's size prints every term once, numbered from 1.
  b.txtRanTest->SetText("99");
  g = Press(b.cmdTermTest);
  ASSERT_TRUE(g);
  QStringList terms;
  for (const fw::DrawnText& t : g->Texts())
    if (t.x == 50 && t.y != 20 && t.y != 730 && t.text != kWriteIn) terms << t.text.section(") ", 1);
  terms.sort();
  EXPECT_EQ(terms, (QStringList{"Apparatus", "Backdraft", "Halyard", "Nozzle"}));
  // txtN holds the four terms printed, not the 99 asked for.
  EXPECT_EQ(b.txtN->Text(), "4");
}

TEST_F(TermsAndCardsTest, EveryPressDrawsANewOrder) {
  // The eight extra rows bring Terms to twelve, so a random order of all of them has many possible
  // arrangements.
  for (int i = 0; i < 8; ++i) Exec(QString("INSERT INTO Terms (terms, def) VALUES ('Extra %1', 'd')").arg(i));
  frmBuild& b = OpenCenter("Pumps");
  b.txtRanTest->SetText("12");
  std::set<QStringList> orders;
  for (int press = 0; press < 5; ++press) {
    fw::Graphics* g = Press(b.cmdTermTest);
    ASSERT_TRUE(g);
    orders.insert(Texts(*g));
  }
  // Five presses must not all print the same order.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(TermsAndCardsTest, EmptyTablesDrawNothingAndACancelKeepsTheDefaultTitle) {
  Exec("DELETE FROM Vocab");
  Exec("DELETE FROM Terms");
  frmBuild& b = OpenCenter("Pumps");
  b.txtRanTest->SetText("3");
  // Every job, the two random ones included, still opens a printout but draws no text, not even a
  // title.
  for (fw::PushButton* button : {b.cmCustomTest, b.cmdCustomJeopardy, b.cmdGlossary, b.cmdTermTest, b.cmdRanJep}) {
    b.txtJep->SetText("3");
    fw::Graphics* g = Press(button);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->Texts().empty()) << button->Name().toStdString();
  }
  // A cancelled glossary still sets the title box to "Glossary".
  responder().NextPrint(PrintAnswer::Cancelled());
  b.cmdGlossary->Push();
  EXPECT_EQ(b.txtTestTitle->Text(), "Glossary");
  // A settings write after a job still reaches the settings row.
  b.txtPrintFont->SetText("13");
  b.cmdChange->Push();
  // The print size box is written to Settings1.fontItal by cmdChange after a print job has run.
  EXPECT_EQ(Value("SELECT fontItal FROM Settings1"), "13");
}

TEST_F(TermsAndCardsTest, FlashCardsStandInFourSlotsAndSideTwoPrintsTheCorrectAnswer) {
  frmBuild& b = OpenCenter("Pumps");
  b.txtFont->SetText("Serif");
  b.txtPrintFont->SetText("12");
  // Font, size and colour for the cards come from the center's controls, as the per-text checks
  // below show.
  b.recTextColor->SetFillColor(QColor(0, 0x50, 0));
  frmMain& m = fw::Get<frmMain>();
  // The study window's next button is pushed before printing. The checks below show that printing
  // cards leaves its set number at "1".
  m.cmdNext->Push();
  const QStringList side1 = {"Which gauge shows the pressure leaving the pump?",
                             "What does cavitation sound like in a pump?",
                             "Which valve relieves excess discharge pressure?", "Where is the intake strainer fitted?"};
  // Side two prints the text of each question's correct answer. For example, question 1's answer
  // is B, so its card reads "Second answer to 1".
  const QStringList side2 = {"Second answer to 1", "Third answer to 2", "First answer to 3", "Fourth answer to 4"};
  for (auto [button, texts] : {std::pair{b.cmdFlash1, side1}, std::pair{b.cmdFlash2, side2}}) {
    fw::Graphics* g = Press(button);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->Texts().size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const fw::DrawnText& t = g->Texts()[size_t(i)];
      EXPECT_EQ(t.text, texts[i]);
      EXPECT_EQ(t.x, 150);
      // Four slots per page at y 75, 250, 425 and 600, all at x 150 with wrap 288.
      EXPECT_EQ(t.y, 75 + 175 * i);
      EXPECT_EQ(t.wrap, 288);
      EXPECT_EQ(t.font, "Serif");
      EXPECT_EQ(t.size, 12);
      EXPECT_EQ(t.color, QColor(0, 0x50, 0));
    }
    EXPECT_EQ(g->PageCount(), 2);  // a new page after the fourth card, left empty
    EXPECT_EQ(m.txtSet->Text(), "1");
  }

  fw::App::Instance().ResetForTests();
  frmBuild& all = OpenCenter("All");
  fw::Graphics* g = Press(all.cmdFlash2);
  ASSERT_TRUE(g);
  // With the "All" chapter, cards 1–4 fall on page 1, 5–8 on page 2 and 9–12 on page 3, and the
  // page started after the last card makes four pages.
  EXPECT_EQ(g->PageCount(), 4);
  const fw::DrawnText& ninth = g->Texts()[8];
  EXPECT_EQ(ninth.page, 3);
  EXPECT_EQ(ninth.y, 75);
  EXPECT_EQ(ninth.text, "First answer to 9");  // question 9's answer is A

  // A cancelled card print also leaves the study window at set "1".
  responder().NextPrint(PrintAnswer::Cancelled());
  all.cmdFlash1->Push();
  EXPECT_EQ(fw::Get<frmMain>().txtSet->Text(), "1");
}

TEST_F(TermsAndCardsTest, HelpSpeaksTheFiveTextsAndStopSilencesThem) {
  frmBuild& b = OpenCenter("Pumps");
  // The first push speaks five texts and turns the caption to "Stop".
  b.cmdRead->Push();
  EXPECT_EQ(b.cmdRead->Caption(), "Stop");
  ASSERT_EQ(speech.Calls().size(), 5u);
  EXPECT_EQ(speech.Calls()[2].first,
            " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the "
            "sheets are on the table.");
  EXPECT_EQ(speech.Calls()[3].first, "The paper should now placed back into the print in the correct orientation.");
  EXPECT_EQ(speech.Calls()[4].first, "Print side two.  You paper should be in the correct order.");
  // None of the five calls sets the second flag.
  for (const auto& call : speech.Calls()) EXPECT_FALSE(call.second);
  b.cmdRead->Push();
  EXPECT_EQ(b.cmdRead->Caption(), "Help");
  // The second push restores "Help", speaks " " with the flag set, and leaves the sink's queue
  // empty.
  EXPECT_EQ(speech.Calls().back(), (std::pair<QString, bool>{" ", true}));
  EXPECT_TRUE(speech.Queue().empty());
  b.cmdRead->Push();
  // A third push speaks the five texts again: 5 + 1 + 5 = 11 calls.
  EXPECT_EQ(speech.Calls().size(), 11u);
}

TEST_F(TermsAndCardsTest, BothCardSidesAndTheGlossaryThroughRealPdfs) {
  frmBuild& b = OpenCenter("All");
  for (auto [button, file, text] : {std::tuple{b.cmdFlash1, "side1.pdf", "Which ladder part carries the halyard?"},
                                    std::tuple{b.cmdFlash2, "side2.pdf", "First answer to 12"},
                                    std::tuple{b.cmdGlossary, "glossary.pdf", "Halyard - The rope"}}) {
    // Each PDF goes into the home folder under its own name.
    const QString path = Home() + "/" + file;
    responder().NextPrint(PrintAnswer::ToPdf(path));
    button->Push();
    // Twelve cards take three pages plus the trailing empty one. The glossary takes one page.
    EXPECT_EQ(hwtest::PdfPageCount(path), button == b.cmdGlossary ? 1 : 4) << file;
    // simplified() turns the glossary's double-spaced separator into "Halyard - The rope".
    EXPECT_GE(hwtest::PdfText(path).simplified().indexOf(text), 0) << file;
  }
}

}  // namespace
