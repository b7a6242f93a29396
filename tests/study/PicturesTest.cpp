// The study window's picture, video and notes switches. Each test lays its own pictures
// and videos in a temporary application folder (the supplied files of the built one are
// linked into it), and the fixture bank names them: question 3 of Pumps names
// "pump.png".

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

class PicturesTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(mApp.isValid());
    // The supplied files stay reachable; the media folders are this test's own.
    const QDir built(QStringLiteral(HW_APP_DIR));
    for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (entry == "Pictures" || entry == "Video") continue;
      ASSERT_TRUE(QFile::link(built.filePath(entry), QDir(mApp.path()).filePath(entry)));
    }
    ASSERT_TRUE(QDir(mApp.path()).mkpath("Pictures/sub"));
    ASSERT_TRUE(QDir(mApp.path()).mkpath("Video/sub"));
    fw::App::Instance().SetApplicationFolder(mApp.path());
  }
  void TearDown() override {
    HwTest::TearDown();
    fw::App::Instance().SetApplicationFolder(QStringLiteral(HW_APP_DIR));
  }

  QString AppPath(const QString& relative) const { return QDir(mApp.path()).filePath(relative); }

  void LayPicture(const QString& relative, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(AppPath(relative), "PNG"));
  }
  void LayFile(const QString& relative, const QByteArray& bytes) {
    QFile f(AppPath(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir mApp;
};

TEST_F(PicturesTest, PShowsThePictureAtItsOwnSizeInTheCornerAndHidesItAgain) {
  LayPicture("Pictures/pump.png", 120, 80);
  frmMain& w = OpenSession("Pumps");
  w.cmdNext->Push();
  w.cmdNext->Push();
  ASSERT_EQ(w.txtImage->Text(), "pump.png");
  ASSERT_TRUE(w.cmdPicture->Visible());

  w.cmdPicture->Push();
  EXPECT_TRUE(w.Canvas4->Visible());
  EXPECT_EQ(w.Canvas4->Left(), 0);
  EXPECT_EQ(w.Canvas4->Top(), 0);
  EXPECT_EQ(w.Canvas4->Width(), 120);
  EXPECT_EQ(w.Canvas4->Height(), 80);
  ASSERT_TRUE(w.Canvas4->Backdrop());
  EXPECT_EQ(w.Canvas4->Backdrop()->Width(), 120);

  w.cmdPicture->Push();
  EXPECT_FALSE(w.Canvas4->Visible());

  // A click on the picture closes it too.
  w.cmdPicture->Push();
  ASSERT_TRUE(w.Canvas4->Visible());
  w.Canvas4->Raise("MouseDown");
  EXPECT_FALSE(w.Canvas4->Visible());

  // Moving on hides it, and the next question has no picture button.
  w.cmdPicture->Push();
  w.cmdNext->Push();
  EXPECT_FALSE(w.Canvas4->Visible());
  EXPECT_FALSE(w.cmdPicture->Visible());
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(PicturesTest, APictureLargerThanTheWindowKeepsItsFullSize) {
  LayPicture("Pictures/wide.png", 2000, 1500);
  frmMain& w = OpenSession("Pumps");
  w.txtImage->SetText("wide.png");
  w.cmdPicture->Push();
  EXPECT_TRUE(w.Canvas4->Visible());
  EXPECT_EQ(w.Canvas4->Width(), 2000);
  EXPECT_EQ(w.Canvas4->Height(), 1500);
}

TEST_F(PicturesTest, AMissingUnreadableOrNonBarePictureNameShowsNothingAndFailsNothing) {
  LayFile("Pictures/broken.png", "this is not a picture");
  LayPicture("outside.png", 40, 40);          // beside the Pictures folder
  LayPicture("Pictures/sub/inner.png", 40, 40);
  LayPicture("absolute.png", 40, 40);
  const QString names[] = {"missing.png", "broken.png", "../outside.png", "sub/inner.png",
                           AppPath("absolute.png"), "/etc/passwd", "..", ""};
  LayPicture("Pictures/good.png", 30, 20);
  frmMain& w = OpenSession("Pumps");
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    // An earlier picture was on view and closed: nothing of it comes back.
    w.txtImage->SetText("good.png");
    w.cmdPicture->Push();
    ASSERT_TRUE(w.Canvas4->Visible());
    w.cmdPicture->Push();

    w.txtImage->SetText(name);
    w.cmdPicture->Push();
    EXPECT_FALSE(w.Canvas4->Visible());
  }
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(PicturesTest, VShowsThePlayerWithTheVideoNotPlayingAndHidesItAgain) {
  LayFile("Video/clip.mp4", QByteArray(4096, '\0'));
  ASSERT_TRUE(hwtest::RunSqlScript(mDb, "UPDATE Questions SET Video = 'clip.mp4' WHERE Call = '1'"));
  frmMain& w = OpenSession("Pumps");
  ASSERT_EQ(w.txtVideo->Text(), "clip.mp4");
  ASSERT_TRUE(w.cmdVideo->Visible());

  w.cmdVideo->Push();
  EXPECT_TRUE(w.mov1->Visible());
  EXPECT_EQ(QFileInfo(w.mov1->Source()).canonicalFilePath(), QFileInfo(AppPath("Video/clip.mp4")).canonicalFilePath());
  EXPECT_FALSE(w.mov1->IsPlaying());
  EXPECT_GT(w.mov1->Width(), 1);

  w.txtQuestion->SetText("overwritten");
  w.cmdVideo->Push();
  EXPECT_FALSE(w.mov1->Visible());
  EXPECT_FALSE(w.mov1->IsPlaying());
  EXPECT_EQ(w.mov1->Width(), 1);
  EXPECT_EQ(w.mov1->Height(), 1);
  // The question is displayed again.
  EXPECT_EQ(w.txtQuestion->Text(), "Which gauge shows the pressure leaving the pump?");
}

TEST_F(PicturesTest, AMissingOrNonBareVideoNameLeavesThePlayerHidden) {
  LayFile("clip.mp4", QByteArray(4096, '\0'));
  LayFile("Video/sub/clip.mp4", QByteArray(4096, '\0'));
  const QString names[] = {"missing.mp4", "../clip.mp4", "sub/clip.mp4", AppPath("clip.mp4"), "sub", ""};
  frmMain& w = OpenSession("Pumps");
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    w.txtVideo->SetText(name);
    w.cmdVideo->Push();
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_TRUE(w.mov1->Source().isEmpty());
  }
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(PicturesTest, NotesOpenWithTheMemoryGroupAndCopyOnlyWhileUnlocked) {
  struct Case {
    const char* state;
    bool copyShown;
  };
  const Case cases[] = {{"Unlocked", true}, {"Locked", false}, {"New", false}};
  frmMain& w = OpenSession("Pumps");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    w.lblState->SetText(c.state);
    w.cmdCopy->SetVisible(!c.copyShown);  // whatever the editor left
    w.cmdNotes->Push();
    EXPECT_TRUE(w.grpNotes->Visible());
    EXPECT_TRUE(w.grp2->Visible());
    EXPECT_EQ(w.cmdCopy->Visible(), c.copyShown);
    EXPECT_EQ(w.cmdNotes->Caption(), "Notes");

    w.cmdNotes->Push();
    EXPECT_FALSE(w.grpNotes->Visible());
    EXPECT_FALSE(w.grp2->Visible());
    EXPECT_FALSE(w.cmdCopy->Visible());
  }
}

// The notes panel stays open across moves and shows the notes of the question on view.
TEST_F(PicturesTest, OpenNotesFollowTheQuestionOnView) {
  frmMain& w = OpenSession("Pumps");
  w.cmdNotes->Push();
  w.cmdNext->Push();
  EXPECT_TRUE(w.grpNotes->Visible());
  EXPECT_EQ(w.txtNotes->Text(), "NTQ");
}

// A picture or a video the bank names that is the study file itself (here a link to it in
// the media folders) shows nothing, as an unreadable one does, and is never opened: the
// program keeps its locks, so another program's open and close leaves its log alone.
TEST_F(PicturesTest, APictureOrVideoThatIsTheStudyFileShowsNothingAndIsNeverOpened) {
  ASSERT_TRUE(QFile::link(mDb, AppPath("Pictures/study.png")));
  ASSERT_TRUE(QFile::link(mDb, AppPath("Video/study.mp4")));
  frmMain& w = OpenSession("Pumps");
  ASSERT_TRUE(w.KT9D.SQLExecute("update Mark set XX = ''"));  // the program's log is in use
  ASSERT_TRUE(QFileInfo::exists(mDb + "-wal"));

  w.txtImage->SetText("study.png");
  w.cmdPicture->Push();
  EXPECT_FALSE(w.Canvas4->Visible());
  w.txtVideo->SetText("study.mp4");
  w.cmdVideo->Push();
  EXPECT_FALSE(w.mov1->Visible());
  EXPECT_TRUE(w.mov1->Source().isEmpty());

  bool ok = false;
  hwtest::ReadAsAnotherProgram(mDb, {"SELECT COUNT(*) FROM Questions"}, &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(QFileInfo::exists(mDb + "-wal")) << "another program's close removed the program's log";
  EXPECT_TRUE(responder().Messages().isEmpty());
}

}  // namespace
