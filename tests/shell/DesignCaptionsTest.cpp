// Every window's labels read whole: each window is created from its design (its opening
// left out, so no bank is needed) and each label's caption is measured, in the font the
// label shows, against the label's box.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <functional>

#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Window.h"
#include "practice/frmNR.h"
#include "practice/frmReview.h"
#include "practice/frmSkill.h"
#include "printing/frmBuild.h"
#include "progress/frmRemember.h"
#include "review/frmRead.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "speller/RedozUvudoriInterfaceWnd.h"
#include "study/frmImage.h"
#include "study/frmInput.h"
#include "study/frmMain.h"
#include "study/frmTeach.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace {

// The windows as designed: their openings do nothing.
template <class W>
class Elastic : public W {
 protected:
  // Elastic empties the Open hook and Plain empties Event_Open, each for the windows that open
  // through that hook, so only the design's controls are built.
  void Open() override {}
};
template <class W>
class Plain : public W {
 public:
  void Event_Open() override {}
};

// The captions wider than their boxes, one line each: "window label: need > room".
QStringList ClippedCaptions(fw::Window& w, const QString& window) {
  // Collects one report line per single-line label whose widest caption line is wider than the
  // label's content area.
  QStringList out;
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* label = dynamic_cast<fw::Label*>(w.Control(i));
    if (!label) continue;
    auto* widget = static_cast<QLabel*>(label->Widget());
    // Labels with no text are skipped. Multiline labels are also skipped, because they wrap inside
    // their box rather than run past it.
    if (widget->text().isEmpty() || label->Multiline()) continue;
    const QFontMetrics fm(widget->font());
    int need = 0;
    // Hard line breaks are measured one line at a time. For "ab\nabcd", need is the advance of
    // "abcd".
    for (const QString& line : widget->text().split('\n')) need = std::max(need, fm.horizontalAdvance(line));
    // contentsRect leaves out the label's frame and margins, so room is only the width that the
    // text can actually use.
    const int room = widget->contentsRect().width();
    // A caption that fits exactly (need equal to room) is not reported.
    if (need > room)
      out << QString("%1 %2 \"%3\": %4 > %5").arg(window, label->Name(), label->Text()).arg(need).arg(room);
  }
  return out;
}

class DesignCaptionsTest : public HwTest {};

TEST_F(DesignCaptionsTest, EveryLabelOfEveryWindowShowsItsWholeCaption) {
  // frmAbout is built without a wrapper, so its own opening runs.
  const std::vector<std::pair<QString, std::function<fw::Window&()>>> windows = {
      {"frmMain", [] () -> fw::Window& { return fw::Get<Elastic<frmMain>>(); }},
      {"frmContents", [] () -> fw::Window& { return fw::Get<Elastic<frmContents>>(); }},
      {"frmTerms", [] () -> fw::Window& { return fw::Get<Elastic<frmTerms>>(); }},
      {"frmBuild", [] () -> fw::Window& { return fw::Get<Elastic<frmBuild>>(); }},
      {"frmRead", [] () -> fw::Window& { return fw::Get<Elastic<frmRead>>(); }},
      {"frmRemember", [] () -> fw::Window& { return fw::Get<Elastic<frmRemember>>(); }},
      {"frmVocab", [] () -> fw::Window& { return fw::Get<Plain<frmVocab>>(); }},
      {"frmReview", [] () -> fw::Window& { return fw::Get<Plain<frmReview>>(); }},
      {"frmNR", [] () -> fw::Window& { return fw::Get<Plain<frmNR>>(); }},
      {"frmSkill", [] () -> fw::Window& { return fw::Get<Plain<frmSkill>>(); }},
      {"frmInput", [] () -> fw::Window& { return fw::Get<Plain<frmInput>>(); }},
      {"frmTeach", [] () -> fw::Window& { return fw::Get<Plain<frmTeach>>(); }},
      {"frmImage", [] () -> fw::Window& { return fw::Get<Plain<frmImage>>(); }},
      {"frmAbout", [] () -> fw::Window& { return fw::Get<frmAbout>(); }},
      {"frmSplash", [] () -> fw::Window& { return fw::Get<Plain<frmSplash>>(); }},
      {"Spell Check", [] () -> fw::Window& { return fw::Get<Plain<RedozUvudoriInterfaceWnd>>(); }},
  };
  QStringList clipped;
  int labels = 0;
  for (const auto& [name, open] : windows) {
    fw::Window& w = open();
    // Counts the labels of every window, for the sanity check after the loop.
    for (int i = 0; i < w.ControlCount(); ++i) labels += dynamic_cast<fw::Label*>(w.Control(i)) ? 1 : 0;
    clipped << ClippedCaptions(w, name);
    // Each window is closed after it is measured, before the next one is built.
    w.Close();
  }
  // Without this check, a walk that found no labels would leave clipped empty and pass.
  EXPECT_GT(labels, 100) << "the walk reached the windows' labels";
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
}

}  // namespace
