// Starting sessions from the contents window: the level codes and loading messages of
// the three level buttons, the refusals, and a study window left behind by an earlier
// command never taking the new session.

#include <QStringList>

#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

class StartingTest : public HwTest {
 protected:
  frmContents& Open(bool bank = true) {
    hwtest::InstallFixtureDatabase(bank);
    return fw::Get<frmContents>();
  }
  static void Choose(frmContents& w, const QString& chapter) {
    for (int i = 0; i < w.List1->ListCount(); ++i)
      if (w.List1->List(i) == chapter) return w.List1->SetListIndex(i);
    ADD_FAILURE() << "no row " << chapter.toStdString();
  }
};

TEST_F(StartingTest, LevelButtonsWriteTheCodeOpenTheStudyWindowAndSayWhatLoads) {
  struct Case {
    QString choice;  // a chapter row, or "All" / "ALL" typed into the chapter fields
    int button;
    QString code;
    QString message;
  };
  const Case cases[] = {
      {"Pumps", 1, "1Ch", "Currently Loading Rerazez Duzeduvov Questions"},
      {"Pumps", 2, "2Ch", "Currently Loading Dozeva Duzeduvov Questions"},
      {"Chief's Orders", 3, "3Ch", "Currently Loading Both Levels Questions"},
      {"All", 1, "1All", "Currently Loading All Rerazez Duzeduvov Questions"},
      {"All", 2, "2All", "Currently Loading All Dozeva Duzeduvov Questions"},
      {"ALL", 3, "3All", "Currently Loading All Both Levels Questions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.choice + " " + QString::number(c.button)).toStdString());
    frmContents& w = Open();
    if (c.choice.compare("All", Qt::CaseInsensitive) == 0) {
      w.txtK->SetText(c.choice);
      w.txtChapter->SetText(c.choice);
    } else {
      Choose(w, c.choice);
    }
    fw::PushButton* buttons[] = {w.cmdL1, w.cmdL2, w.cmdL3};
    buttons[c.button - 1]->Push();

    EXPECT_EQ(w.txtKL->Text(), c.code);
    EXPECT_EQ(w.lblCurrent->Text(), c.message);
    EXPECT_FALSE(w.Visible());
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->Visible());
    EXPECT_EQ(study->txtKL->Text(), c.code);
    if (c.code.endsWith("Ch")) {
      EXPECT_EQ(study->txtK->Text(), c.choice);
    } else {
      // Over all chapters the choice becomes "All" and the bank is recounted first.
      EXPECT_EQ(w.txtK->Text(), "All");
      EXPECT_EQ(w.txtChapter->Text(), "All");
      EXPECT_FALSE(w.cmdLoadChapter->Enabled());
      EXPECT_EQ(w.txtDTotalQuestions->Text(), "12");
    }
    EXPECT_TRUE(responder().Messages().isEmpty());
    fw::App::Instance().ResetForTests();
  }
}

TEST_F(StartingTest, NoChapterChosenRefusesButStillShowsTheMessage) {
  frmContents& w = Open();
  w.txtK->SetText("");
  w.txtChapter->SetText("");
  w.txtNewMinutes->SetText("9");
  w.cmdL2->Push();
  EXPECT_EQ(responder().Messages(),
            QStringList{"There is no chapter selected. Please create or select a chapter first."});
  EXPECT_EQ(w.lblCurrent->Text(), "Currently Loading Dozeva Duzeduvov Questions");
  EXPECT_EQ(w.txtNewMinutes->Text(), "9");
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(w.Visible());
}

TEST_F(StartingTest, EmptyBankRefusesAllChapters) {
  frmContents& w = Open(/*bank=*/false);
  w.cmdL3->Push();
  EXPECT_EQ(responder().Messages(),
            QStringList{"Does not appear to be any questions available.  Please make sure you have created a "
                        "chapter and have added questions."});
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_EQ(w.txtChapter->Text(), "All");
  EXPECT_FALSE(w.cmdLoadChapter->Enabled());
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(w.Visible());
}

TEST_F(StartingTest, AllAnsweredStillStartsAllChapters) {
  const QString db = hwtest::InstallFixtureDatabase();
  ASSERT_TRUE(hwtest::RunSqlScript(db, "UPDATE Questions SET Remember = 'X';"));
  frmContents& w = fw::Get<frmContents>();
  w.cmdLoadAll->Push();
  EXPECT_TRUE(responder().Messages().isEmpty());
  ASSERT_NE(fw::Existing<frmMain>(), nullptr);
  EXPECT_FALSE(w.Visible());
}

TEST_F(StartingTest, AStudyWindowLeftHiddenIsReplacedByAFreshOne) {
  frmContents& w = Open();
  // An earlier command left the study window alive and hidden on another set.
  frmMain* stale = &fw::Get<frmMain>();
  stale->Hide();
  stale->txtK->SetText("Ladders");
  Choose(w, "Pumps");
  w.cmdL3->Push();  // the stale window is closed (and deleted) on the way
  frmMain* study = fw::Existing<frmMain>();
  ASSERT_NE(study, nullptr);
  EXPECT_NE(study, stale);
  EXPECT_TRUE(study->Visible());
  EXPECT_EQ(study->txtK->Text(), "Pumps");
}

}  // namespace
