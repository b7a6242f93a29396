// Copying the shown question to another chapter through the add-questions panel, the
// teach-text window and the picture and video window.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include "ClockPhase.h"
#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "study/frmImage.h"
#include "study/frmMain.h"
#include "study/frmTeach.h"

namespace {

// Builds on LevelButtonStudyTest with helpers that read question rows by Call, count all rows,
// pick list rows by their text and make picture files. Every file listed in mMadeFiles is deleted
// at teardown, so the Pictures folder and the temp folder are left as they were found.
class TransferAndAttachTest : public LevelButtonStudyTest {
 protected:
  void TearDown() override {
    // Files are removed before the base teardown runs. A path whose save failed is still listed;
    // removing it simply fails and stops nothing.
    for (const QString& f : mMadeFiles) QFile::remove(f);
    LevelButtonStudyTest::TearDown();
  }
  // The caller passes an SQL expression rather than a column name, so a concatenation such as
  // A||'|'||B reads several columns as one string. The Call is bound as text and rows come in
  // rowid order.
  QString Row(int call, const QString& columns) {
    return Value("SELECT " + columns + " FROM Questions WHERE Call = ? ORDER BY rowid", QString::number(call));
  }
  // Comparing this count before and after Add shows whether Add wrote a row; each successful Add
  // adds exactly one.
  int Rows() { return Value("SELECT COUNT(*) FROM Questions").toInt(); }
  // Every matching row sets the index, so with duplicates the last match wins; a name not in the
  // list leaves the selection as it was.
  static void Choose(fw::ListBox* list, const QString& row) {
    for (int i = 0; i < list->ListCount(); ++i)
      if (list->List(i) == row) list->SetListIndex(i);
  }
  // A small JPEG in the application's Pictures folder, removed after the test.
  QString MakePicture(const QString& name) {
    // Written into the application's own Pictures folder, the folder the image window opens its
    // file dialog on and loads backdrops from.
    const QString path = QString(HW_APP_DIR) + "/Pictures/" + name;
    // A 40 by 30 image, so the image window's backdrop width can be checked against 40.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    EXPECT_TRUE(image.save(path, "JPEG"));
    // Recorded even when the save failed, so teardown still tries to remove it.
    mMadeFiles << path;
    return path;
  }
  QStringList mMadeFiles;
};

// ---- the add-questions panel ----

TEST_F(TransferAndAttachTest, TransportTogglesThePanelAndListsTheChaptersInStorageOrder) {
  frmMain& w = StartSession("Pumps");
  EXPECT_TRUE(w.cmdTransfer->Visible());
  ASSERT_FALSE(w.grpQuizForge->Visible());
  // Two pushes: the first shows the panel, the second hides it. The list is read after each push
  // and is the same both times, in storage order rather than sorted.
  for (const bool shown : {true, false}) {
    w.cmdTransfer->Push();
    EXPECT_EQ(w.grpQuizForge->Visible(), shown);
    QStringList rows;
    for (int i = 0; i < w.List1->ListCount(); ++i) rows << w.List1->List(i);
    EXPECT_EQ(rows, QStringList({"Pumps", "Chief's Orders", QString::fromUtf8("\xC3\x89" "clairage"), "Ladders"}));
  }
  // Cancel hides the panel just as a second Transfer push does.
  w.cmdTransfer->Push();
  w.cmdCancel->Push();
  EXPECT_FALSE(w.grpQuizForge->Visible());
}

TEST_F(TransferAndAttachTest, AddCopiesTheShownQuestionToTheEndOfTheChosenChapter) {
  frmMain& w = StartSession("Pumps");
  w.cmdNext->Push();  // Call 2, with notes and a teach text
  // An edit never saved; the copy must carry it, trimmed, and Add also writes it into Call 2.
  w.txtA->SetText(" Unsaved change ");
  w.cmdTransfer->Push();
  EXPECT_EQ(w.txtMessage->Text(), "Choose Chapter");
  // Add stays disabled until a chapter is chosen; choosing one also fills the chapter's count (3)
  // and the database count (12).
  EXPECT_FALSE(w.cmdAdd->Enabled());
  Choose(w.List1, "Chief's Orders");
  EXPECT_EQ(w.txtMessage->Text(), "Ready");
  EXPECT_EQ(w.txtQuestionCount->Text(), "3");
  EXPECT_EQ(w.txtDatabaseCount->Text(), "12");
  EXPECT_TRUE(w.cmdAdd->Enabled());

  // Each push adds one row: 12 + 2 = 14 rows, with Calls 13 and 14, and QNUM 4 and 5 after the
  // chapter's 3 questions.
  w.cmdAdd->Push();
  EXPECT_EQ(w.txtMessage->Text(), "Working");
  w.cmdAdd->Push();
  ASSERT_EQ(Rows(), 14);
  // Pipe-joined fields of the copy: the source's question, notes, teach text and other columns
  // with the target chapter, and the edited A field trimmed of its blanks.
  const QString copy = "What does cavitation sound like in a pump?|Unsaved change|C|Chief's Orders|NTQ|2|Teach text 2|R||||";
  // ifnull turns NULL columns into empty text, since one NULL would make the whole concatenation
  // NULL.
  EXPECT_EQ(Row(13, "Question||'|'||A||'|'||Answer||'|'||Chapter||'|'||Memo||'|'||FF||'|'||Teach||'|'||Remember||'|'||"
                    "ifnull(Picture,'')||'|'||ifnull(Video,'')||'|'||ifnull(X,'')||'|'||ifnull(XX,'')"),
            copy);
  EXPECT_EQ(Row(13, "QNUM"), "4");
  EXPECT_EQ(Row(14, "QNUM"), "5");
  EXPECT_EQ(w.txtQuestionCount->Text(), "5");
  EXPECT_EQ(w.txtDatabaseCount->Text(), "14");
  // Add pushed Update, which wrote the same change into the source question and left
  // the Update button shown but disabled.
  EXPECT_EQ(Row(2, "A"), "Unsaved change");
  EXPECT_TRUE(w.cmdSave2->Visible());
  EXPECT_FALSE(w.cmdSave2->Enabled());
  // The status turns ready only once the handler has returned and the timer ran.
  for (int i = 0; i < 100 && w.txtMessage->Text() != "Ready"; ++i) Pump(10);
  EXPECT_EQ(w.txtMessage->Text(), "Ready");
}

// "Working" stays at least half a second after Add is clicked, wherever on the clock the
// click falls: the clicks come 40 to 230 ms past a multiple of half a second of the
// monotonic clock, where a timer that rounds its time to such marks would act early.
TEST_F(TransferAndAttachTest, TheStatusTurnsReadyNoSoonerThanHalfASecondAfterAClickOnAdd) {
  frmMain& w = StartSession("Pumps");
  w.Show();
  w.cmdTransfer->Push();
  Choose(w.List1, "Chief's Orders");
  Pump(20);
  QWidget* add = w.cmdAdd->Widget();
  for (const int phase : {40, 130, 220}) {
    SCOPED_TRACE("clicked " + std::to_string(phase) + " ms past the mark");
    ASSERT_EQ(w.txtMessage->Text(), "Ready");
    // Waits until the monotonic clock is the given number of milliseconds past a half-second mark,
    // then clicks for real through the event system.
    hwtest::WaitForClockPhase(phase);
    QElapsedTimer sinceClick;
    sinceClick.start();
    hwtest::RealClick(add, add->rect().center());
    ASSERT_EQ(w.txtMessage->Text(), "Working");
    while (w.txtMessage->Text() != "Ready" && sinceClick.elapsed() < 3000) Pump();
    const qint64 shownAfter = sinceClick.nsecsElapsed();
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    // 500'000'000 ns is half a second; the failure message prints microseconds.
    EXPECT_GE(shownAfter, 500'000'000) << "Ready after " << shownAfter / 1000 << " us";
  }
}

TEST_F(TransferAndAttachTest, AddIntoAnEmptyChapterNumbersOneAndRefusesNamesNoChapterHas) {
  // A chapter with no questions, so the first question added to it must get QNUM 1.
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Hose', 'E', '', '')"));
  frmMain& w = StartSession("Pumps");
  w.cmdTransfer->Push();
  Choose(w.List1, "Hose");
  EXPECT_EQ(w.txtQuestionCount->Text(), "0");
  // An empty name, a name no chapter has and one of only blanks: each is refused with one message
  // and no row, hence three messages and an unchanged count.
  for (const char* typed : {"", "Hoses", "   "}) {
    w.txtSelectChapter->SetText(typed);
    w.cmdAdd->Push();
  }
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  EXPECT_EQ(responder().Messages().size(), 3);
  // Trimmed and matched without regard to case, it finds "Hose"; the copy gets QNUM 1 and Call 13,
  // after the 12 fixture rows.
  w.txtSelectChapter->SetText(" hose ");  // found without regard to case and blanks
  w.cmdAdd->Push();
  EXPECT_EQ(Value("SELECT QNUM||'/'||Call FROM Questions WHERE Chapter = 'Hose'"), "1/13");
}

TEST_F(TransferAndAttachTest, AddWithATypedNameNumbersAfterThatChapterUnderItsOwnSpelling) {
  frmMain& w = StartSession("Pumps");
  w.cmdTransfer->Push();
  Choose(w.List1, "Ladders");
  ASSERT_EQ(w.txtQuestionCount->Text(), "3");
  // Typed over the chosen row: blanks around it and another case.
  w.txtSelectChapter->SetText("  chief's orders  ");
  w.cmdAdd->Push();
  EXPECT_EQ(Row(13, "Chapter||'/'||QNUM"), "Chief's Orders/4");
  EXPECT_EQ(w.txtQuestionCount->Text(), "4");
  w.cmdAdd->Push();
  EXPECT_EQ(Row(14, "Chapter||'/'||QNUM"), "Chief's Orders/5");
  // The contents window's chapter commands match the stored name exactly.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", "Chief's Orders"), "5");
}

TEST_F(TransferAndAttachTest, UpdateDatabaseWritesTheQuestionThenShowsTheLastOneButNotWhileNew) {
  frmMain& w = StartSession("Pumps");
  w.txtB->SetText("Rewritten");
  // Writes the edited B field to Call 1, then shows the chapter's last question: set 4, whose
  // question text is that of Call 4.
  w.cmdUpdateDatabase->Push();
  EXPECT_EQ(Row(1, "B"), "Rewritten");
  EXPECT_EQ(w.txtSet->Text(), "4");
  EXPECT_EQ(w.txtQuestion->Text(), "Where is the intake strainer fitted?");

  w.lblState->Raise("MouseDown");
  w.cmdNew->Push();
  w.txtQuestion->SetText("New and unsaved");
  // With a new question open, Update Database refuses with one message and Call 4 keeps its stored
  // question.
  w.cmdUpdateDatabase->Push();
  EXPECT_EQ(responder().Messages(), QStringList{"Please save the new question first."});
  EXPECT_EQ(Row(4, "Question"), "Where is the intake strainer fitted?");
  // Add still copies what the editor shows.
  w.cmdTransfer->Push();
  Choose(w.List1, "Ladders");
  w.txtAnswer->SetText("A");
  // Add ignores the unsaved state and copies the editor's fields; the editor keeps showing them.
  w.cmdAdd->Push();
  EXPECT_EQ(Value("SELECT Question FROM Questions WHERE Chapter = 'Ladders' ORDER BY rowid DESC LIMIT 1"),
            "New and unsaved");
  EXPECT_EQ(w.txtQuestion->Text(), "New and unsaved");
}

// ---- the teach-text window ----

TEST_F(TransferAndAttachTest, TeachWindowCopiesTheTeachTextAndSavesItThroughUpdate) {
  frmMain& w = StartSession("Pumps");
  w.lblState->Raise("MouseDown");
  w.cmdTeach->Push();
  frmTeach* teach = fw::Existing<frmTeach>();
  ASSERT_NE(teach, nullptr);
  EXPECT_EQ(teach->txtTeach->Text(), "Teach text 1");
  teach->txtTeach->SetText("typed, then replaced");
  // A second push reloads the teach text from the shown question, dropping what was typed.
  w.cmdTeach->Push();
  EXPECT_EQ(teach->txtTeach->Text(), "Teach text 1");

  struct Case {
    const char* text;
    bool tShown;
    const char* stored;
  };
  // An empty text hides the T button and stores nothing. A single blank is stored empty, yet the
  // button stays shown. Text with a carriage return is stored unchanged.
  const Case cases[] = {{"", false, ""}, {" ", true, ""}, {"First line\rSecond line", true, "First line\rSecond line"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w.cmdTeach->Push();
    frmTeach* t = fw::Existing<frmTeach>();
    ASSERT_NE(t, nullptr);
    // Update is hidden first, so the check after Save proves that Save made it visible and ran it.
    w.cmdSave2->SetVisible(false);
    t->txtTeach->SetText(c.text);
    t->cmdSave->Push();
    // Update was made visible and ran: it leaves itself shown and disabled.
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_FALSE(w.cmdSave2->Enabled());
    EXPECT_EQ(w.cmdTeach2->Visible(), c.tShown);
    EXPECT_EQ(Row(1, "Teach"), c.stored);
    // Save closes the teach window.
    EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
    // Lets the deferred close finish before the next push opens a fresh window.
    QApplication::processEvents();
  }
}

TEST_F(TransferAndAttachTest, TeachWindowCancelReadPasteAndTheStudyWindowClosingIt) {
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  frmMain& w = StartSession("Pumps");
  w.cmdTeach->Push();
  frmTeach* t = fw::Existing<frmTeach>();
  t->cmdRead->Push();
  t->cmdRead->Push();
  // Each Read push speaks once: the recorded pair is the text and a flag, which is unset for Read.
  ASSERT_EQ(speech.Calls().size(), 2u);
  EXPECT_EQ(speech.Calls()[1].first, "Teach text 1");
  EXPECT_FALSE(speech.Calls()[1].second);
  QApplication::clipboard()->setText("pasted");
  t->txtTeach->SetSelStart(5);
  t->txtTeach->SetSelLength(0);
  t->cmdPaste->Push();
  // Paste inserts the clipboard text at the caret, position 5, with nothing selected.
  EXPECT_EQ(t->txtTeach->Text(), "Teachpasted text 1");
  t->cmdCancel->Push();
  // Cancel closes without writing the teach text.
  EXPECT_EQ(Row(1, "Teach"), "Teach text 1");

  // The study window takes the window with it when it closes; Save then can no longer
  // reach a study window, and none is created for it.
  w.cmdTeach->Push();
  // Exit closes the study window and, with it, the open teach window; after the events run,
  // neither exists.
  w.cmdExit->Push();
  QApplication::processEvents();
  EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  fw::SetSpeechSink(nullptr);
}

// ---- the picture and video window ----

TEST_F(TransferAndAttachTest, ImageWindowOpensOnTheShownQuestionsNames) {
  MakePicture("shown.jpg");
  // Call 1 names a picture that exists and a movie that does not.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Picture = 'shown.jpg', Video = 'none.mp4' WHERE Call = '1'"));
  // Call 2 names a picture by a path with folder parts, which the window does not load.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Picture = '../etc/passwd', Video = '' WHERE Call = '2'"));
  frmMain& w = StartSession("Pumps");
  w.cmdImage->Push();
  frmImage* image = fw::Existing<frmImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->txtImage->Text(), "shown.jpg");
  EXPECT_EQ(image->txtVideo->Text(), "none.mp4");
  EXPECT_TRUE(image->cmdDelete->Enabled());
  EXPECT_TRUE(image->cmdDeleteVideo->Enabled());
  // The backdrop is the 40-pixel-wide picture from the Pictures folder.
  ASSERT_TRUE(image->Canvas1->Backdrop());
  EXPECT_EQ(image->Canvas1->Backdrop()->Width(), 40);
  EXPECT_EQ(image->mov1->Source(), "");  // a missing movie gives the player none
  image->cmdExit->Push();
  QApplication::processEvents();

  w.cmdNext->Push();
  w.cmdImage->Push();
  image = fw::Existing<frmImage>();
  // An empty video name disables Delete Video.
  EXPECT_FALSE(image->cmdDeleteVideo->Enabled());
  EXPECT_FALSE(image->Canvas1->Backdrop());  // a path-like name is no file
}

TEST_F(TransferAndAttachTest, LoadAndDeleteImageStoreTheBareNameThroughUpdate) {
  // The file name itself has blanks around it; the window shows it as picked, while the question
  // stores and the main window shows it trimmed.
  const QString path = MakePicture(" spaced.jpg ");
  frmMain& w = StartSession("Pumps");
  w.cmdImage->Push();
  frmImage* image = fw::Existing<frmImage>();
  EXPECT_FALSE(image->cmdDelete->Enabled());

  // A cancelled dialog changes nothing.
  responder().NextFile("");
  image->cmdLoad->Push();
  EXPECT_EQ(responder().Messages().last(), "Choose Picture");
  // Folders are compared without regard to case.
  EXPECT_EQ(responder().LastFileFolder().compare(QString(HW_APP_DIR) + "/Pictures", Qt::CaseInsensitive), 0);
  ASSERT_EQ(responder().LastFileFilters().size(), 1);
  EXPECT_TRUE(responder().LastFileFilters()[0].contains("*.jpeg"));
  EXPECT_EQ(Row(1, "Picture"), "");

  responder().NextFile(path);
  image->cmdLoad->Push();
  EXPECT_EQ(image->txtImage->Text(), " spaced.jpg ");
  EXPECT_EQ(w.txtImage->Text(), "spaced.jpg");
  EXPECT_EQ(Row(1, "Picture"), "spaced.jpg");
  EXPECT_FALSE(w.cmdSave2->Enabled());  // Update ran
  EXPECT_TRUE(w.cmdPicture->Visible());
  EXPECT_FALSE(image->cmdDelete->Enabled());  // loading does not enable it

  image->cmdExit->Push();
  QApplication::processEvents();
  w.cmdImage->Push();
  image = fw::Existing<frmImage>();
  EXPECT_TRUE(image->cmdDelete->Enabled());
  // A "no" answer keeps the picture, yet Delete stays disabled afterwards.
  responder().AnswerNext(false);
  image->cmdDelete->Push();
  EXPECT_EQ(Row(1, "Picture"), "spaced.jpg");
  EXPECT_FALSE(image->cmdDelete->Enabled());  // stays disabled whatever the answer
  // A "yes" clears the stored name, the main window's text and P button, and hides the canvas.
  responder().AnswerNext(true);
  image->cmdDelete->Push();
  EXPECT_EQ(responder().Messages().last(), "Do you really want to delete this picture? ");
  EXPECT_EQ(Row(1, "Picture"), "");
  EXPECT_EQ(w.txtImage->Text(), "");
  EXPECT_FALSE(w.cmdPicture->Visible());
  EXPECT_FALSE(image->Canvas1->Visible());
}

TEST_F(TransferAndAttachTest, LoadAndDeleteVideoStoreTheNameTheUpdateLeavesAlone) {
  // A file outside the Video folder; only its bare name, "clip.mp4", is stored.
  const QString path = QDir::temp().filePath("clip.mp4");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not really a movie");
  f.close();
  mMadeFiles << path;
  frmMain& w = StartSession("Pumps");
  w.cmdImage->Push();
  frmImage* image = fw::Existing<frmImage>();
  responder().NextFile(path);
  image->cmdLoadVideo->Push();
  // The video dialog gets an empty prompt and no filters.
  EXPECT_EQ(responder().Messages().last(), "");
  EXPECT_TRUE(responder().LastFileFilters().isEmpty());
  EXPECT_EQ(responder().LastFileFolder().compare(QString(HW_APP_DIR) + "/Video", Qt::CaseInsensitive), 0);
  EXPECT_EQ(Row(1, "Video"), "clip.mp4");
  EXPECT_EQ(w.txtVideo->Text(), "clip.mp4");
  responder().AnswerNext(true);
  image->cmdDeleteVideo->Push();
  EXPECT_EQ(responder().Messages().last(), "Do you really want to delete this video? ");
  EXPECT_EQ(Row(1, "Video"), "");
  EXPECT_FALSE(w.cmdVideo->Visible());
  EXPECT_FALSE(image->mov1->Visible());
}

TEST_F(TransferAndAttachTest, ImageWindowWritesNothingWhileNewOrWithoutAQuestion) {
  const QString path = MakePicture("new.jpg");
  frmMain& w = StartSession("Pumps");
  w.lblState->Raise("MouseDown");
  // With a new, unsaved question, both Load and the teach window's Save refuse with the same
  // message and write nothing.
  w.cmdNew->Push();
  w.cmdImage->Push();
  frmImage* image = fw::Existing<frmImage>();
  responder().NextFile(path);
  image->cmdLoad->Push();
  EXPECT_EQ(responder().Messages().last(), "Please save the new question first.");
  // Only the fixture's own picture row remains; the load wrote none.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Questions WHERE Picture <> ''"), "1");  // the fixture's own
  EXPECT_EQ(w.txtImage->Text(), "");
  // The teach window refuses too.
  w.cmdTeach->Push();
  fw::Existing<frmTeach>()->cmdSave->Push();
  EXPECT_EQ(responder().Messages().last(), "Please save the new question first.");
  EXPECT_EQ(Row(1, "Teach"), "Teach text 1");
}

TEST_F(TransferAndAttachTest, HelpSpeaksItsThreeTextsThenStops) {
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  frmMain& w = StartSession("Pumps");
  w.cmdImage->Push();
  frmImage* image = fw::Existing<frmImage>();
  // The first push speaks three texts without the flag and turns the caption into Stop; the second
  // speaks a single blank with the flag set and restores Help.
  image->cmdRead->Push();
  EXPECT_EQ(image->cmdRead->Caption(), "Stop");
  ASSERT_EQ(speech.Calls().size(), 3u);
  EXPECT_TRUE(speech.Calls()[0].first.startsWith("Pictures and videos must be stored in specific folders"));
  EXPECT_TRUE(speech.Calls()[1].first.endsWith("select the desired file from the Videos folder"));
  EXPECT_TRUE(speech.Calls()[2].first.endsWith("the V button to display a video on the main test page."));
  for (const auto& c : speech.Calls()) EXPECT_FALSE(c.second);
  image->cmdRead->Push();
  EXPECT_EQ(image->cmdRead->Caption(), "Help");
  EXPECT_EQ(speech.Calls().back().first, " ");
  EXPECT_TRUE(speech.Calls().back().second);
  fw::SetSpeechSink(nullptr);
}

// ---- the two windows as designed ----

TEST_F(TransferAndAttachTest, BothWindowsAreBuiltAsDesigned) {
  // This local struct hides the fixture's Row method inside this test.
  struct Row {
    const char* name;
    const char* type;
    const char* container;
    int left, top, width, height;
    const char* text;
  };
  // Expected controls in the window's own control order, with geometry relative to the window.
  const std::vector<Row> teach = {
      {"GroupBox1", "GroupBox", "", 141, 361, 435, 58, ""},
      {"cmdRead", "PushButton", "GroupBox1", 161, 380, 76, 20, "Read"},
      {"cmdSave", "PushButton", "GroupBox1", 385, 380, 69, 20, "Save"},
      {"cmdCancel", "PushButton", "GroupBox1", 488, 380, 71, 20, "Cancel"},
      {"cmdPaste", "PushButton", "GroupBox1", 278, 380, 64, 20, "Paste"},
      {"GroupBox2", "GroupBox", "", 141, 41, 418, 264, ""},
      {"txtTeach", "TextArea", "GroupBox2", 181, 69, 338, 204, ""},
  };
  const std::vector<Row> image = {
      {"Canvas3", "Canvas", "", 2, 0, 1082, 698, ""},
      {"txtImage", "TextField", "Canvas3", 25, 46, 226, 20, ""},
      {"cmdLoad", "PushButton", "Canvas3", 25, 640, 103, 20, "Load Image"},
      {"Canvas1", "Canvas", "Canvas3", 25, 78, 409, 317, ""},
      {"cmdDelete", "PushButton", "Canvas3", 140, 640, 103, 20, "Delete Image"},
      {"StaticText1", "Label", "Canvas3", 27, 24, 224, 17, "Image File Name"},
      {"cmdLoadVideo", "PushButton", "Canvas3", 509, 640, 103, 20, "Load Video"},
      {"txtVideo", "TextField", "Canvas3", 509, 46, 226, 21, ""},
      {"StaticText2", "Label", "Canvas3", 509, 23, 244, 18, "Video File Name"},
      {"mov1", "MoviePlayer", "Canvas3", 509, 78, 402, 317, ""},
      {"cmdDeleteVideo", "PushButton", "Canvas3", 624, 640, 103, 20, "Delete Video"},
      {"cmdRead", "PushButton", "Canvas3", 810, 640, 69, 20, "Help"},
      {"cmdExit", "PushButton", "Canvas3", 905, 640, 58, 20, "OK"},
  };
  // An ASSERT inside this lambda returns only from the lambda, so a count mismatch in one window
  // still lets the other window be checked.
  auto walk = [](fw::Window& win, const std::vector<Row>& rows) {
    ASSERT_EQ(win.ControlCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < win.ControlCount(); ++i) {
      auto* c = dynamic_cast<fw::RectControl*>(win.Control(i));
      const Row& r = rows[i];
      SCOPED_TRACE(r.name);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Name(), r.name);
      EXPECT_EQ(c->ClassName(), r.type);
      // A control with no parent must match an empty container name.
      EXPECT_EQ(c->Parent() ? c->Parent()->Name() : QString(), r.container);
      EXPECT_EQ(c->Left(), r.left);
      EXPECT_EQ(c->Top(), r.top);
      EXPECT_EQ(c->Width(), r.width);
      EXPECT_EQ(c->Height(), r.height);
      EXPECT_EQ(c->Text(), r.text);
      EXPECT_TRUE(c->Visible());
    }
  };
  frmTeach& t = fw::Get<frmTeach>();
  walk(t, teach);
  EXPECT_EQ(t.Title(), "Enter Teach Text");
  EXPECT_EQ(t.Width(), 700);
  EXPECT_EQ(t.Height(), 470);
  EXPECT_FALSE(t.Resizeable());
  // Paste is the default button and Cancel the cancel button.
  EXPECT_TRUE(t.cmdPaste->Default());
  EXPECT_TRUE(t.cmdCancel->Cancel());
  EXPECT_TRUE(t.Backdrop());
  frmImage& im = fw::Get<frmImage>();
  walk(im, image);
  EXPECT_EQ(im.Title(), "Add Images And Videos To Questions");
  EXPECT_EQ(im.Width(), 1084);
  EXPECT_EQ(im.Height(), 694);
  EXPECT_FALSE(im.Resizeable());
}

}  // namespace
