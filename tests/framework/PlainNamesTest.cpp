// Names that come from the student or the study file are shown as written wherever the
// toolkit could read them as markup: message boxes, questions, text prompts, window
// titles, tips, labels, text areas and printed text. Nothing is read from disk because
// of a name.
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <chrono>
#include <functional>

#include "RealDialogs.h"
#include "TestBase.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/StyledTextPrinter.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// A window with one multiline label, one text area and one button, which the label, tip, text area
// and window title surfaces below reach through Get<wndNamed>().
class wndNamed : public Window {
 public:
  Label* lblName = nullptr;
  TextArea* txtText = nullptr;
  PushButton* cmdGo = nullptr;
  void Layout() override { SetSize(400, 200); }
  void CreateControls() override {
    // Each row names a control and its kind, then gives its place and size inside the 400 by 200
    // window that Layout sets; only the label carries the Multiline setting.
    static const DesignTable design = {
        {"lblName", "Label", "", 10, 10, 380, 40, "", true, true, "", {{"Multiline", "1"}}},
        {"txtText", "TextArea", "", 10, 60, 380, 80, "", true, true, ""},
        {"cmdGo", "PushButton", "", 10, 150, 80, 22, "Go", true, true, ""},
    };
    ApplyDesign(design);
    // The Bind calls come after ApplyDesign and use the same names as the design rows above.
    Bind(lblName, "lblName");
    Bind(txtText, "txtText");
    Bind(cmdGo, "cmdGo");
  }
};

// What a tip shows: the toolkit's tip is a label of automatic format.
QString ShownTip(const QString& tip) {
  QLabel l;
  // With automatic format the label decides by itself whether the text is markup, as the toolkit's
  // tip does, so a tip that would be read as markup shows differently from the text given.
  l.setTextFormat(Qt::AutoText);
  l.setText(tip);
  return ShownLabelText(&l);
}

// One place where a name can appear: a label for trace messages, the text built around the name,
// and a step that puts that text on screen and returns what is shown.
struct Surface {
  const char* name;
  // The text built around the name, and what the program shows of it.
  std::function<QString(const QString&)> text;
  std::function<QString(const QString&)> shown;
};

class PlainNames : public HwTest {
 protected:
  // Each surface that shows a name, through the real dialogs.
  static std::vector<Surface> Surfaces() {
    // The message box and the question both show the same sentence.
    auto sentence = [](const QString& n) { return "Do you really want to delete chapter " + n + "?"; };
    return {
        {"message box", sentence,
         [](const QString& t) {
           // Each dialog surface first clears the dialog responder, so that ShownByRealDialog
           // reads the dialog the program builds itself.
           SetDialogResponder(nullptr);
           return ShownByRealDialog([&] { MsgBox(t); });
         }},
        {"question", sentence,
         [](const QString& t) {
           SetDialogResponder(nullptr);
           return ShownByRealDialog([&] { (void)AskYesNo(t); });
         }},
        {"text prompt", [](const QString& n) { return "Rename " + n + " to:"; },
         [](const QString& t) {
           SetDialogResponder(nullptr);
           return ShownByRealDialog([&] { (void)AskText(t, QString()); });
         }},
        {"window title", [](const QString& n) { return "Review of Chapter  - " + n; },
         [](const QString& t) {
           auto& w = Get<wndNamed>();
           w.SetTitle(t);
           w.Show();
           QApplication::processEvents();
           EXPECT_EQ(w.Title(), t);
           // Reads the title the platform window got, where the toolkit would drop a "[*]"
           // placeholder, after checking that Title() returns the text as set.
           return w.TopWidget()->windowHandle()->title();
         }},
        {"tip", [](const QString& n) { return n; },
         [](const QString& t) {
           auto& w = Get<wndNamed>();
           w.cmdGo->SetHelpTag(t);
           EXPECT_EQ(w.cmdGo->HelpTag(), t);
           // The tip is read back from the widget and then passed through a label of automatic
           // format, as the toolkit's tip would show it.
           return ShownTip(w.cmdGo->Widget()->toolTip());
         }},
        {"label", [](const QString& n) { return "Chapter: " + n; },
         [](const QString& t) {
           auto& w = Get<wndNamed>();
           w.lblName->SetText(t);
           return ShownLabelText(static_cast<QLabel*>(w.lblName->Widget()));
         }},
        {"styled text area", [](const QString& n) { return "Your weakest chapter is " + n + ". Study it."; },
         [](const QString& t) {
           auto& w = Get<wndNamed>();
           w.txtText->SetText(t);
           CharStyle bold;
           bold.bold = true;
           // Bolding the whole range must leave the area's plain text exactly as the name was
           // written.
           SetRangeStyle(*w.txtText, 0, int(t.size()), bold);
           return static_cast<QTextEdit*>(w.txtText->Widget())->document()->toPlainText();
         }},
        {"printed styled text", [](const QString& n) { return "Review of " + n; },
         [](const QString& t) {
           auto g = Graphics::PageRecording(612, 792);
           StyledTextPrinter printer(*g, t, "Helvetica", 12, Qt::black, 500);
           printer.DrawBlock(20, 20, 700);
           QStringList lines;
           // Every text recorded on the page is joined with single spaces, so the check holds when
           // the block is drawn as one text or split only at single spaces.
           for (const DrawnText& d : g->Texts()) lines << d.text;
           return lines.join(" ");
         }},
    };
  }
};

TEST_F(PlainNames, EveryHostileNameIsShownAsWrittenOnEverySurface) {
  QTemporaryDir dir;
  const QString pipe = dir.path() + "/picture";
  // A named pipe in a fresh directory; the img names point at it, so showing one as an image would
  // try to read it.
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const QStringList names = {
      "<b>Pumps</b>",       "&amp; Ladders",           "<img src=\"" + pipe + "\">", "<img src='" + pipe + "'> Hose",
      "O'Brien \"Hose\"",    "%1 of %2 & Co",           "Hose [*] lay",              "<p>Pumps</p>&lt;"};
  for (const Surface& s : Surfaces()) {
    for (const QString& name : names) {
      SCOPED_TRACE(std::string(s.name) + " with " + name.toStdString());
      const QString text = s.text(name);
      // The watchdog runs only while the surface shows the text; Stop reports whether the pipe was
      // read in that time.
      PipeWatchdog watchdog(pipe.toLocal8Bit(), std::chrono::seconds(5));
      const QString shown = s.shown(text);
      EXPECT_FALSE(watchdog.Stop()) << "the program read the named pipe named in the text";
      // Compared as std::string so that a failure prints both texts in full.
      EXPECT_EQ(shown.toStdString(), text.toStdString());
    }
  }
}

}  // namespace
