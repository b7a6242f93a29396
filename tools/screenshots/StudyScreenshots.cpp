// The study window for looking at: at its design size with each hidden panel shown in
// turn, a question with its picture on view, and two answer modes after a wrong answer.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "ScreenshotFolder.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "study/frmMain.h"

namespace {

// The window as its design creates it, without a session.
class frmMainAsDesigned : public frmMain {
 protected:
  void Open() override { ResizeMode(ResizeLive); }
  void Rescaled() override {}
};

class StudyScreenshots : public SpokenStudyTest {
 protected:
  static void Save(fw::Window& w, const QString& name) {
    Pump(50);
    ASSERT_TRUE(w.TopWidget()->grab().save(QDir(shots::Folder()).filePath(name + ".png")));
    Pump(shots::HoldMs());
  }
};

TEST_F(StudyScreenshots, EachPanel) {
  frmMain& w = fw::Get<frmMainAsDesigned>();
  w.Show();
  Pump(50);
  fw::RectControl* panels[] = {w.canFont, w.grpNotes, w.grp2, w.grpQuizForge, w.canChapters, w.CanRecall};
  Save(w, "frmMain-design");
  const std::pair<QString, std::vector<fw::RectControl*>> shown[] = {
      {"font", {w.canFont}},
      {"notes-memory", {w.grpNotes, w.grp2}},
      {"transfer", {w.grpQuizForge}},
      {"builder", {w.canChapters}},
      {"sessions", {w.CanRecall}},
      {"all-right-column", {w.grpNotes, w.grp2, w.grpQuizForge, w.canFont}},
  };
  for (const auto& [name, on] : shown) {
    for (fw::RectControl* p : panels) p->SetVisible(false);
    for (fw::RectControl* p : on) p->SetVisible(true);
    // The overlays take the place of the question area.
    w.Canvas1->SetVisible(name != "builder" && name != "sessions");
    w.GroupBox14->SetVisible(name != "sessions");
    Save(w, "frmMain-" + name);
  }
}

TEST_F(StudyScreenshots, AQuestionWithItsPicture) {
  // An application folder of its own, with a picture for question 3 of Pumps.
  QTemporaryDir app;
  const QDir built(QStringLiteral(HW_APP_DIR));
  for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (entry != "Pictures") {
      ASSERT_TRUE(QFile::link(built.filePath(entry), QDir(app.path()).filePath(entry)));
    }
  ASSERT_TRUE(QDir(app.path()).mkpath("Pictures"));
  ASSERT_TRUE(QFile::copy(built.filePath("Pictures/hydrant.jpg"), QDir(app.path()).filePath("Pictures/pump.png")));
  fw::App::Instance().SetApplicationFolder(app.path());
  frmMain& w = OpenSession("Pumps");
  w.cmdNext->Push();
  w.cmdNext->Push();
  w.cmdPicture->Push();
  Pump(300);
  Save(w, "frmMain-picture");
  w.Close();
  Pump();
  fw::App::Instance().SetApplicationFolder(QStringLiteral(HW_APP_DIR));
}

TEST_F(StudyScreenshots, TwoAnswerModesAfterAWrongAnswer) {
  const auto start = [this](const QString& mode) -> frmMain& {
    fw::Database db(mDb);
    EXPECT_TRUE(db.Connect());
    EXPECT_TRUE(db.SQLExecute("UPDATE Settings1 SET state = ?", mode));
    return OpenSession("Pumps", "3Ch");
  };
  {
    frmMain& m = start("Use Answer Button");
    m.optA->SetValue(true);
    m.cmdAnswer2->Push();
    Save(m, "study-use-answer-button");
    m.Close();
    Pump();
  }
  frmMain& m = start("Show Only Correct Answer");
  m.cmdNext->Push();
  for (int i = 0; i < 300 && m.txtSA->Visible(); ++i) Pump(10);  // the answer traces go just after the move
  m.optC->SetValue(true);
  Save(m, "study-show-only-correct");
}

}  // namespace
