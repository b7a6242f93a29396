#pragma once
// ElasticWindow: the base of the larger windows. When the window opens it records every
// control of its control list (position, size, visibility, text size, kind); whenever
// the window's size changes it sets each recorded control's geometry and text size in
// proportion to the window's size against the recorded size. It handles the window's
// Open, Resized, Resizing and Activate events itself and raises Open(), Resized(),
// Resizing() and Activate() for the subclass at fixed points of the capture and pass.
//
// ElasticCanvas: a canvas that draws its SourceImage stretched to its own size.

#include <QString>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

// How a rescaling pass runs.
enum ElasticWindowResizeMode : int32_t {
  ResizeLive = 0,     // controls move while the window stays on screen
  ResizeInitial = 1,  // set at opening; rescales as ResizeLive does
  ResizeHidden = 2,   // the window is hidden for the pass and shown after it
};

// The record of one control, taken when the window opens (or by ResetSize).
class ElasticWindowControl {
 public:
  int32_t ControlType() const { return mControlType; }
  void SetControlType(int32_t v) { mControlType = v; }
  int32_t Height() const { return mHeight; }  // a Line: its Y2
  void SetHeight(int32_t v) { mHeight = v; }
  int32_t Left() const { return mLeft; }  // window coordinates; a Line: its X1
  void SetLeft(int32_t v) { mLeft = v; }
  bool NotARec() const { return mNotARec; }  // a blank record: not a rectangular control
  void SetNotARec(bool v) { mNotARec = v; }
  int32_t TextSize() const { return mTextSize; }
  // The system text size 0 is recorded as 13.
  void SetTextSize(int32_t v) { mTextSize = (v == 0) ? 13 : v; }
  int32_t Top() const { return mTop; }  // a Line: its Y1
  void SetTop(int32_t v) { mTop = v; }
  bool Visible() const { return mVisible; }
  void SetVisible(bool v) { mVisible = v; }
  int32_t Width() const { return mWidth; }  // a Line: its X2
  void SetWidth(int32_t v) { mWidth = v; }

 private:
  int32_t mControlType = 0;
  int32_t mHeight = 0;
  int32_t mLeft = 0;
  bool mNotARec = false;
  int32_t mTextSize = 0;
  int32_t mTop = 0;
  bool mVisible = false;
  int32_t mWidth = 0;
};

class ElasticWindow : public fw::Window {
 public:
  // Kind codes of the records.
  enum KindCode : int32_t {
    kBevelButton = 0, kCheckBox = 1, kComboBox = 2, kDataControl = 3, kTextField = 4,
    kGroupBox = 5, kListbox = 6, kPopupMenu = 7, kPushButton = 8, kRadioButton = 9,
    kLabel = 10, kTabPanel = 11, kElasticCanvas = 12, kLine = 13, kTextArea = 14,
    kOther = 999,
  };

  // Registers the control kind "ElasticCanvas" for the designs, and the Edit menu's
  // standard commands on the focused text field (a subclass may replace them).
  ElasticWindow();
  ~ElasticWindow() override;

  using fw::Window::AddControl;  // a control made by code (it gets no record)

  // The window events, handled here; each raises the subclass's event of the same name.
  void Event_Activate() override;
  void Event_Open() override;
  void Event_Resized() override;
  void Event_Resizing() override;

  // The ignore table: an ignored control keeps its geometry and text size in every pass.
  // Both need the table, which exists from the window's opening on (NilObjectException
  // before it).
  virtual void Ignore(const QString& name, bool ignore);
  virtual bool IsBeingIgnored(const QString& name);
  // Takes the records again from the window's current size and controls; runs no pass.
  virtual void ResetSize();
  // Whether text sizes follow the window's size; force runs a forced pass.
  virtual void ResizeFonts(bool resize, bool force);
  // Stored as given; takes effect at the next pass (an ElasticWindowResizeMode or 0-2).
  virtual void ResizeMode(int32_t mode);
  virtual QString Version();

  // Read access to the state, for the window's own code and for tests.
  const std::vector<ElasticWindowControl>& Records() const { return m_aControls; }
  int32_t InitialLeft() const { return m_iInitialLeft; }
  int32_t InitialTop() const { return m_iInitialTop; }
  int32_t InitialWidth() const { return m_iInitialWidth; }
  int32_t InitialHeight() const { return m_iInitialHeight; }
  int32_t CurrentResizeMode() const { return m_Mode; }
  bool FontsFollowSize() const { return m_bResizeFonts; }
  bool OpenRaised() const { return m_bVisible; }
  int32_t LastPassWidth() const { return rs_WindowWidth; }
  int32_t LastPassHeight() const { return rs_WindowHeight; }

  // The text of the error report for an error (the kind's name and its message).
  static QString ErrorReportText(std::exception_ptr error);

 protected:
  // The subclass's events; each does nothing unless the subclass implements it.
  virtual void Activate() {}
  virtual void Open() {}
  virtual void Resized() {}
  virtual void Resizing() {}
  // Runs after every rescaling pass that ran (also the one that ends the opening), for
  // a subclass that sets some controls' text itself after the pass.
  virtual void Rescaled() {}

 private:
  void AddBlankControl();
  void AddControl(fw::RectControl* c);
  void GrabAllWindowControls();
  void InitWin();
  void RemoveAllControls();
  void ResizeHandleError(std::exception_ptr error);
  void ResizeWindow(bool force);

  std::vector<ElasticWindowControl> m_aControls;
  bool m_bResizeFonts = true;
  bool m_bVisible = false;
  std::unique_ptr<std::map<QString, bool>> m_dictIgnore;
  int32_t m_iInitialHeight = 0;
  int32_t m_iInitialLeft = 0;
  int32_t m_iInitialTop = 0;
  int32_t m_iInitialWidth = 0;
  int32_t m_Mode = 0;
  int32_t rs_WindowHeight = 0;
  int32_t rs_WindowWidth = 0;
};

// A canvas that draws its picture stretched to its own size on each axis. Its owner may
// draw it instead: a "Paint" handler (EventArgs.g the graphics) returning true means the
// owner has drawn the canvas and nothing else is drawn.
class ElasticCanvas : public fw::Canvas {
 public:
  ElasticCanvas();
  QString ClassName() const override { return "ElasticCanvas"; }
  fw::PicturePtr SourceImage() const { return mSourceImage; }
  // Only stores the picture; the owner refreshes the canvas.
  void SetSourceImage(fw::PicturePtr p) { mSourceImage = std::move(p); }
  // The repaint: the owner's Paint first, then the picture stretched.
  virtual void Event_Paint(fw::Graphics& g);
  void PaintCanvas(fw::Graphics& g) override { Event_Paint(g); }

 private:
  fw::PicturePtr mSourceImage;
};
