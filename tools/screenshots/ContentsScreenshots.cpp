// The contents window's chapter panel for looking at: a chapter added, renamed and
// deleted, a picture after each step.

#include <QDir>

#include "ContentsTestBase.h"
#include "ScreenshotFolder.h"
#include "framework/App.h"
#include "contents/frmContents.h"

namespace {

class ContentsScreenshots : public ContentsTestBase {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    OpenForEachTest({});
  }
  void Shoot(const QString& name) {
    Pump(50);
    ASSERT_TRUE(w->TopWidget()->grab().save(QDir(shots::Folder()).filePath("contents-chapter-" + name + ".png")));
    Pump(shots::HoldMs());
  }
  static void Click(fw::PushButton* b) {
    fw::App::Instance().Dispatch([b] {
      b->Push();
      return true;
    });
  }
};

TEST_F(ContentsScreenshots, ChapterAddedRenamedAndDeleted) {
  w->Show();
  Shoot("1-start");
  Click(w->cmdNew);
  w->txtNewChapter->SetText("Hose Loads");
  Shoot("2-new-typed");
  Click(w->cmdSave);
  Choose(*w, "Hose Loads");
  Click(w->cmdInput);
  w->txtRename->SetText("Hose Lays");
  Shoot("3-rename-typed");
  responder().AnswerNext(true);
  Click(w->cmdRename);
  Shoot("4-renamed");
  responder().AnswerNext(true);
  Click(w->cmdDelete);
  Shoot("5-deleted");
}

}  // namespace
