// The contents window for looking at: the chapter panel with a chapter added, renamed
// and deleted, a picture after each step; the chapter list with a chosen row under every
// skin.

#include <QDir>

#include "ContentsTestBase.h"
#include "ScreenshotFolder.h"
#include "appearance/Skins.h"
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

// The chapter list (with the incorrect-question list beside it) under each skin, its
// second row chosen: one picture per skin, the part of the window the lists fill.
TEST_F(ContentsScreenshots, ChosenChapterUnderEverySkin) {
  w->Show();
  for (const QString& skin : appearance::SkinNames()) {
    for (int i = 0; i < w->cmbSkin->ListCount(); ++i)
      if (w->cmbSkin->List(i) == skin) w->cmbSkin->SetListIndex(i);
    w->List1->SetListIndex(1);
    Pump(50);
    auto inWindow = [&](fw::ListBox* l) {
      QWidget* widget = l->Widget();
      return QRect(widget->mapTo(w->TopWidget(), QPoint(0, 0)), widget->size());
    };
    const QRect lists = inWindow(w->List1).united(inWindow(w->List2)).adjusted(-8, -8, 8, 8);
    QString name = skin;
    name.replace(' ', '-');
    ASSERT_TRUE(w->TopWidget()->grab(lists).save(QDir(shots::Folder()).filePath("contents-list-" + name + ".png")));
    Pump(shots::HoldMs());
  }
}

}  // namespace
