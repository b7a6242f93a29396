/*
 * Makes a window's controls grow and shrink with it: at opening it records each control's
 * position, size and text size, and on each resize it sets them to the same percentage of the
 * window's opening width and height. Event_Open runs InitWin, which captures one record per
 * control index (a blank one for a control that is not a rectangle control), then the subclass's
 * Open, then one forced pass. Event_Resized and Event_Resizing run unforced passes, which skip a
 * size that has not changed. Record i is applied to Control(i), so ResetSize has to capture again
 * after the control list changes. Errors in the capture and in the pass end in a message box,
 * while a QuitRequest passes through.
 */
#include "shell/ElasticWindow.h"

#include "charts/Chart123Canvas.h"

#include <algorithm>
#include <new>

#include "framework/Dialogs.h"
#include "framework/Errors.h"
#include "shell/MenuBars.h"

namespace {

// The record's kind code of a control, testing in a fixed order; the first match decides.
// A text area is tested before a text field, so that a kind derived from both would
// keep the text area's code.
int32_t KindOf(fw::Control* c) {
  if (dynamic_cast<fw::BevelButton*>(c)) return ElasticWindow::kBevelButton;
  if (dynamic_cast<fw::CheckBox*>(c)) return ElasticWindow::kCheckBox;
  if (dynamic_cast<fw::ComboBox*>(c)) return ElasticWindow::kComboBox;
  if (dynamic_cast<fw::TextArea*>(c)) return ElasticWindow::kTextArea;
  if (dynamic_cast<fw::TextField*>(c)) return ElasticWindow::kTextField;
  if (dynamic_cast<fw::GroupBox*>(c)) return ElasticWindow::kGroupBox;
  if (dynamic_cast<fw::ListBox*>(c)) return ElasticWindow::kListbox;
  if (dynamic_cast<fw::PopupMenu*>(c)) return ElasticWindow::kPopupMenu;
  if (dynamic_cast<fw::PushButton*>(c)) return ElasticWindow::kPushButton;
  if (dynamic_cast<fw::RadioButton*>(c)) return ElasticWindow::kRadioButton;
  if (dynamic_cast<fw::Label*>(c)) return ElasticWindow::kLabel;
  if (dynamic_cast<fw::Line*>(c)) return ElasticWindow::kLine;
  if (dynamic_cast<ElasticCanvas*>(c)) return ElasticWindow::kElasticCanvas;
  return ElasticWindow::kOther;
}

// Kinds whose text size is recorded and rescaled.
bool HasRecordedText(int32_t kind) {
  return (kind >= ElasticWindow::kBevelButton && kind <= ElasticWindow::kTabPanel) ||
         kind == ElasticWindow::kTextArea;
}

// Runs body; an error is handed to report and goes no further. Quitting is no error:
// it passes on to the event dispatch.
template <class Body, class Report>
void Guarded(Body&& body, Report&& report) {
  try {
    body();
  } catch (const fw::QuitRequest&) {
    throw;
  } catch (...) {
    report(std::current_exception());
  }
}

}  // namespace

ElasticWindow::ElasticWindow() {
  // Both kinds are registered by name with a factory, so a design that names the chart canvas or
  // "ElasticCanvas" can create it.
  charts::Chart123Canvas::Register();
  fw::Window::RegisterControlKind("ElasticCanvas",
                                  [] { return std::make_unique<ElasticCanvas>(); });
  // The Edit menu's standard commands act on the focused text field of this window; a
  // subclass that registers its own handler for one of them replaces this one.
  for (const char* name :
       {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
    const QString item = name;
    // The item is captured as a copy, so each of the six handlers keeps its own command name; the
    // handler returns whatever RunEditCommand reports.
    OnMenu(item, [this, item] { return RunEditCommand(*this, item); });
  }
}

ElasticWindow::~ElasticWindow() = default;

// ---- events -------------------------------------------------------------------------

void ElasticWindow::Event_Activate() { Activate(); }

void ElasticWindow::Event_Open() {
  // The records are taken before the subclass's opening; no pass runs during it, then
  // one forced pass scales every control to the size the opening left.
  InitWin();
  // InitWin has already set m_Mode to ResizeInitial, so a mode the subclass sets in its Open, such
  // as the reader's ResizeLive, is the one that stays.
  Open();
  // Until this flag is set, ResizeWindow returns at once, so resize events raised during the
  // opening move nothing.
  m_bVisible = true;
  ResizeWindow(true);
}

void ElasticWindow::Event_Resized() {
  ResizeWindow(false);
  Resized();
}

void ElasticWindow::Event_Resizing() {
  ResizeWindow(false);
  Resizing();
}

// ---- public operations --------------------------------------------------------------

void ElasticWindow::Ignore(const QString& name, bool ignore) {
  // The map is created only by InitWin, so calling this before the opening throws; no Guarded
  // wraps it, so the caller gets the exception.
  if (!m_dictIgnore) throw fw::NilObjectException();
  (*m_dictIgnore)[name] = ignore;
}

bool ElasticWindow::IsBeingIgnored(const QString& name) {
  if (!m_dictIgnore) throw fw::NilObjectException();
  auto it = m_dictIgnore->find(name);
  return it != m_dictIgnore->end() && it->second;
}

// The current frame becomes the new 100 percent, so the next pass scales from the controls as they
// stand now; m_Mode and the ignore list are kept.
void ElasticWindow::ResetSize() {
  Guarded(
      [&] {
        m_iInitialLeft = Left();
        m_iInitialTop = Top();
        m_iInitialHeight = Height();
        m_iInitialWidth = Width();
        RemoveAllControls();
        GrabAllWindowControls();
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

// With resize false the text percentage is 100, so the next pass puts every recorded text size
// back; force runs that pass now.
void ElasticWindow::ResizeFonts(bool resize, bool force) {
  Guarded(
      [&] {
        m_bResizeFonts = resize;
        if (force) ResizeWindow(true);
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

void ElasticWindow::ResizeMode(int32_t mode) { m_Mode = mode; }

QString ElasticWindow::Version() { return QStringLiteral("2.0"); }

// ---- the capture --------------------------------------------------------------------

void ElasticWindow::InitWin() {
  Guarded(
      [&] {
        m_dictIgnore = std::make_unique<std::map<QString, bool>>();
        m_Mode = ResizeInitial;
        m_iInitialLeft = Left();
        m_iInitialTop = Top();
        m_iInitialHeight = Height();
        m_iInitialWidth = Width();
        GrabAllWindowControls();
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

// The locks are cleared so that only this pass positions the control; otherwise the framework's
// own anchoring would also move it on a resize.
void ElasticWindow::GrabAllWindowControls() {
  Guarded(
      [&] {
        m_aControls.clear();
        const int count = ControlCount();
        for (int i = 0; i < count; ++i) {
          if (auto* rc = dynamic_cast<fw::RectControl*>(Control(i))) {
            rc->SetLockLeft(false);
            rc->SetLockTop(false);
            rc->SetLockRight(false);
            rc->SetLockBottom(false);
            AddControl(rc);
          } else {
            AddBlankControl();
          }
          // A control whose record failed gets a blank one, so that record i keeps
          // belonging to control i for every control after it.
          while (int(m_aControls.size()) < i + 1) AddBlankControl();
        }
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

void ElasticWindow::AddControl(fw::RectControl* c) {
  Guarded(
      [&] {
        // The record keeps the control's geometry as it is at capture time, which the pass treats
        // as 100 percent.
        ElasticWindowControl rec;
        rec.SetLeft(c->Left());
        rec.SetTop(c->Top());
        rec.SetHeight(c->Height());
        rec.SetWidth(c->Width());
        rec.SetVisible(c->Visible());
        rec.SetNotARec(false);
        const int32_t kind = KindOf(c);
        if (HasRecordedText(kind)) {
          rec.SetTextSize(int32_t(c->TextSize()));
        } else if (kind == kLine) {
          // A line stores its endpoints in the rectangle fields: X1 in Left, Y1 in Top, Y2 in
          // Height and X2 in Width; the pass scales X by the width percentage and Y by the height
          // percentage.
          auto* line = static_cast<fw::Line*>(c);
          rec.SetLeft(line->X1());
          rec.SetTop(line->Y1());
          rec.SetHeight(line->Y2());
          rec.SetWidth(line->X2());
        } else {
          rec.SetTextSize(0);
        }
        rec.SetControlType(kind);
        m_aControls.push_back(rec);
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

void ElasticWindow::AddBlankControl() {
  Guarded(
      [&] {
        ElasticWindowControl rec;
        rec.SetNotARec(true);
        rec.SetTextSize(0);
        m_aControls.push_back(rec);
      },
      [&](std::exception_ptr e) { ResizeHandleError(e); });
}

void ElasticWindow::RemoveAllControls() {
  Guarded([&] { m_aControls.clear(); }, [&](std::exception_ptr e) { ResizeHandleError(e); });
}

// ---- the pass -----------------------------------------------------------------------

void ElasticWindow::ResizeWindow(bool force) {
  bool hidden = false;
  bool passed = false;
  try {
    if (!m_bVisible) return;
    const int32_t width = Width();
    const int32_t height = Height();
    if (!force && width == rs_WindowWidth && height == rs_WindowHeight) return;
    rs_WindowWidth = width;
    rs_WindowHeight = height;

    // Percentages are truncated integers. Example: a window opened at 1019 wide and now 1528 gives
    // 152800/1019 = 149; a control at left 48 then goes to 149*48/100 = 71. A recorded width of 0
    // gives 0 percent, which collapses every control.
    const int32_t widthPct = m_iInitialWidth != 0 ? (width * 100) / m_iInitialWidth : 0;
    const int32_t heightPct = m_iInitialHeight != 0 ? (height * 100) / m_iInitialHeight : 0;
    // The smaller percentage is used so that text grows no more than the narrower side allows;
    // text size 12 at 149 and 120 percent becomes 120*12/100 = 14.
    const int32_t textPct = m_bResizeFonts ? std::min(widthPct, heightPct) : 100;

    // ResizeHidden hides the window while the controls are moved, so they are not drawn one at a
    // time; it is shown again below, or in the handler if the pass fails.
    if (m_Mode == ResizeHidden) {
      Hide();
      hidden = true;
    }
    for (size_t i = 0; i < m_aControls.size(); ++i) {
      const ElasticWindowControl& rec = m_aControls[i];
      if (rec.NotARec()) continue;
      fw::Control* c = Control(int(i));
      if (rec.ControlType() == kLine) {
        auto* line = dynamic_cast<fw::Line*>(c);
        if (!line) throw fw::IllegalCastException(c->Name() + " is a " + c->ClassName());
        line->SetX1(widthPct * rec.Left() / 100);
        line->SetX2(widthPct * rec.Width() / 100);
        line->SetY1(heightPct * rec.Top() / 100);
        line->SetY2(heightPct * rec.Height() / 100);
        continue;
      }
      auto* rc = dynamic_cast<fw::RectControl*>(c);
      if (!rc) throw fw::IllegalCastException(c->Name() + " is a " + c->ClassName());
      // An ignored control keeps whatever position, size and text size it has now.
      if (IsBeingIgnored(rc->Name())) continue;
      rc->SetLeft(widthPct * rec.Left() / 100);
      rc->SetWidth(widthPct * rec.Width() / 100);
      rc->SetTop(heightPct * rec.Top() / 100);
      rc->SetHeight(heightPct * rec.Height() / 100);
      if (HasRecordedText(rec.ControlType())) {
        // The kind is checked again, because a control now at index i that is of another kind
        // would get the wrong text size.
        if (KindOf(rc) != rec.ControlType())
          throw fw::IllegalCastException(rc->Name() + " is a " + rc->ClassName());
        rc->SetTextSize(double(textPct * rec.TextSize() / 100));
      }
    }
    if (hidden) {
      Show();
      hidden = false;
    }
    passed = true;
  } catch (const fw::QuitRequest&) {
    throw;
  } catch (...) {
    // A window hidden for the pass is shown again even when the pass fails.
    if (hidden) Show();
    ResizeHandleError(std::current_exception());
  }
  // Rescaled is raised only after a pass that ran to the end; an early return or a failure leaves
  // passed false.
  if (passed) Rescaled();
}

// ---- the error report ---------------------------------------------------------------

QString ElasticWindow::ErrorReportText(std::exception_ptr error) {
  QString kind = "Unknown Exception";
  QString message;
  try {
    // The exception is thrown again so the first catch that matches picks the type. Standard
    // exceptions leave the type as "Unknown Exception" but give what() as the message; an
    // unrecognised throw leaves both at their defaults.
    std::rethrow_exception(error);
  } catch (const fw::IllegalCastException& e) {
    kind = "Illegal Cast Exception", message = e.Message();
  } catch (const fw::KeyNotFoundException& e) {
    kind = "Key Not Found Exception", message = e.Message();
  } catch (const fw::NilObjectException& e) {
    kind = "Nil Object Exception", message = e.Message();
  } catch (const fw::OutOfBoundsException& e) {
    kind = "Out Of Bounds Exception", message = e.Message();
  } catch (const fw::OutOfMemoryException& e) {
    kind = "Out Of Memory Exception", message = e.Message();
  } catch (const fw::StackOverflowException& e) {
    kind = "Stack Overflow Exception", message = e.Message();
  } catch (const fw::TypeMismatchException& e) {
    kind = "Type Mismatch Exception", message = e.Message();
  } catch (const fw::UnsupportedFormatException& e) {
    kind = "Unsupported Format Exception", message = e.Message();
  } catch (const fw::EndException& e) {
    kind = "End Exception", message = e.Message();
  } catch (const fw::InvalidParentException& e) {
    kind = "Invalid Parent Exception", message = e.Message();
  } catch (const fw::RuntimeException& e) {
    kind = "Runtime Exception", message = e.Message();
  } catch (const std::bad_alloc&) {
    kind = "Out Of Memory Exception";
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
  }
  const QString& eol = fw::EndOfLine;
  return "An Elastic Window error occurred." + eol + eol + "Type: " + kind + eol +
         "Message: " + message + eol;
}

void ElasticWindow::ResizeHandleError(std::exception_ptr error) {
  fw::MsgBox(ErrorReportText(error));
}

// ---- ElasticCanvas ------------------------------------------------------------------

ElasticCanvas::ElasticCanvas() = default;

// The size is read before the event is raised. A paint handler that returns true replaces the
// default drawing; otherwise the whole source image is stretched to fill the canvas.
void ElasticCanvas::Event_Paint(fw::Graphics& g) {
  const int width = Width();
  const int height = Height();
  fw::EventArgs args;
  args.g = &g;
  if (Raise(fw::events::kPaint, args)) return;
  if (mSourceImage && !mSourceImage->IsNull()) {
    g.DrawPicture(mSourceImage.get(), 0, 0, width, height, 0, 0, mSourceImage->Width(),
                  mSourceImage->Height());
  }
}
