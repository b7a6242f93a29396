#pragma once
// Controls: each one a real Qt widget (timers aside) carrying its design name as its
// objectName. Geometry is in window coordinates, also inside containers. Values changed
// from code raise the same events a user's change raises, synchronously.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/Graphics.h"

class QWidget;
class QTimer;
class QTextEdit;

namespace fw {

class Window;
class MenuItem;

// What an event brings to its handler.
struct EventArgs {
  int x = 0;
  int y = 0;
  QString key;              // KeyDown/KeyUp: the key as text (Return = Chr(13), Enter = Chr(3))
  Graphics* g = nullptr;    // Paint, CellTextPaint, CellBackgroundPaint
  int row = -1;             // list events
  int column = -1;
  int row2 = -1;            // CompareRows: the second row
  int result = 0;           // CompareRows: the order, written by the handler
  int index = -1;           // SegmentedControl: the segment
  MenuItem* item = nullptr; // contextual menus
};

// A handler returns true when it handled (consumed) the event.
using EventHandler = std::function<bool(EventArgs&)>;

class Control {
 public:
  Control();
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QString Name() const { return mName; }
  Window* Owner() const { return mOwner; }
  int Index() const { return mIndex; }
  // The control class name as the designs write it ("PushButton", "Timer", ...).
  virtual QString ClassName() const = 0;

  // Attaches a handler to an event ("Action", "MouseDown", ...).
  void On(const QString& event, EventHandler handler);
  void On(const QString& event, std::function<void()> handler);
  bool IsWired(const QString& event) const;
  QStringList WiredEvents() const;
  // Raises an event through the application's dispatch; false when nothing is attached.
  bool Raise(const QString& event, EventArgs& args);
  bool Raise(const QString& event);

  // Called by the window when the control is registered.
  void Attach(Window* owner, const QString& name, int index);

 protected:
  // True while this control's event comes from the toolkit (a user's action).
  bool RaiseFromUser(const QString& event, EventArgs& args);

 private:
  QString mName;
  Window* mOwner = nullptr;
  int mIndex = -1;
  std::map<QString, EventHandler> mHandlers;
};

// A control that occupies a rectangle of the window.
class RectControl : public Control {
 public:
  ~RectControl() override;
  QWidget* Widget() const { return mWidget.data(); }

  RectControl* Parent() const { return mParent; }
  void SetParent(RectControl* parent);  // nullptr: the window

  // Window coordinates.
  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int v);
  virtual void SetTop(int v);
  virtual void SetWidth(int v);
  virtual void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);

  // The control's own flag; a hidden container hides its children without changing it.
  bool Visible() const;
  void SetVisible(bool v);
  // Whether the control can be seen now (own flag, containers and window shown).
  bool IsShown() const;
  bool Enabled() const;
  void SetEnabled(bool v);

  bool LockLeft() const { return mLockLeft; }
  bool LockTop() const { return mLockTop; }
  bool LockRight() const { return mLockRight; }
  bool LockBottom() const { return mLockBottom; }
  void SetLockLeft(bool v) { mLockLeft = v; }
  void SetLockTop(bool v) { mLockTop = v; }
  void SetLockRight(bool v) { mLockRight = v; }
  void SetLockBottom(bool v) { mLockBottom = v; }

  // Text-bearing controls: font, size (floating; 0 or less = the default size), style.
  virtual bool HasText() const { return false; }
  QString TextFont() const { return mTextFont; }
  void SetTextFont(const QString& f);
  double TextSize() const { return mTextSize; }
  void SetTextSize(double s);
  bool Bold() const { return mBold; }
  void SetBold(bool b);
  bool Italic() const { return mItalic; }
  void SetItalic(bool b);
  bool Underline() const { return mUnderline; }
  void SetUnderline(bool b);
  QColor TextColor() const { return mTextColor; }
  virtual void SetTextColor(const QColor& c);

  QString HelpTag() const;
  void SetHelpTag(const QString& t);

  // The caption or text; each kind says which.
  virtual QString Text() const { return {}; }
  virtual void SetText(const QString&) {}

  void SetFocus();
  bool HasFocus() const;
  void Refresh();
  // Mouse cursor over the control: 0 arrow, 1 pointing finger, 2 wait.
  void SetMouseCursor(int cursor);

  // Applies one design value by name; false when the name means nothing to this kind.
  virtual bool ApplyProperty(const QString& name, const QString& value);

 protected:
  explicit RectControl(QWidget* widget);
  virtual void ApplyFont();
  void InstallEvents();
  void UpdateGeometry();

  QPointer<QWidget> mWidget;
  RectControl* mParent = nullptr;
  std::vector<RectControl*> mChildren;
  QString mTextFont = "System";
  double mTextSize = 0;
  bool mBold = false;
  bool mItalic = false;
  bool mUnderline = false;
  QColor mTextColor = Qt::black;
  bool mLockLeft = false, mLockTop = false, mLockRight = false, mLockBottom = false;
  bool mVisible = true;
  bool mEnabled = true;
  bool mFontApplied = false;  // the widget carries the font of the values above
  // It does so without a font of its own: what it inherits from its container is that
  // font (see ApplyFont).
  bool mFontInherited = false;

  friend class ControlEventFilter;
  friend class Window;
};

// Alignment codes: 0 default (left), 1 left, 2 centred, 3 right.
enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

// ---- Buttons ------------------------------------------------------------------------

class PushButton : public RectControl {
 public:
  PushButton();
  QString ClassName() const override { return "PushButton"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  // Runs the Action handler at once, nested in the caller, whatever the button's state.
  void Push();
  bool Default() const { return mDefault; }
  void SetDefault(bool d);
  bool Cancel() const { return mCancel; }
  void SetCancel(bool c) { mCancel = c; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit PushButton(QWidget* w);

 private:
  bool mDefault = false;
  bool mCancel = false;
};

class BevelButton : public PushButton {
 public:
  BevelButton();
  QString ClassName() const override { return "BevelButton"; }
  bool Value() const;
  void SetValue(bool v);
  void SetIcon(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;
};

// ---- Text ---------------------------------------------------------------------------

class Label : public RectControl {
 public:
  Label();
  QString ClassName() const override { return "Label"; }
  bool HasText() const override { return true; }
  QString Text() const override { return mText; }
  void SetText(const QString& t) override;
  // Alignment codes as for text fields (Align).
  int Alignment() const { return mAlignment; }
  void SetAlignment(int a);
  bool Multiline() const { return mMultiline; }
  void SetMultiline(bool m);
  void SetTextColor(const QColor& c) override;
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  QString mText;
  int mAlignment = 0;
  bool mMultiline = false;
};

// What single-line fields and multi-line areas share (the framework's TextEdit).
class TextEdit : public RectControl {
 public:
  bool HasText() const override { return true; }
  virtual int SelStart() const = 0;
  virtual void SetSelStart(int s) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int n) = 0;
  virtual QString SelText() const;
  virtual void SetSelText(const QString& t) = 0;
  int MaximumCharactersAllowed() const { return mMaxChars; }
  virtual void SetMaximumCharactersAllowed(int n) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool r) = 0;
  int Alignment() const { return mAlignment; }
  virtual void SetAlignment(int a) = 0;
  QColor BackColor() const { return mBackColor; }
  void SetBackColor(const QColor& c);
  void SetTextColor(const QColor& c) override;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Cut() = 0;
  virtual void SelectAll() = 0;
  virtual void Undo() = 0;
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit TextEdit(QWidget* w) : RectControl(w) {}
  void UpdatePalette();
  // Sets the text from code and raises TextChange when it changed.
  void ChangeText(const std::function<void()>& set, const QString& before);
  QColor mBackColor = Qt::white;
  int mAlignment = 0;
  int mMaxChars = 0;
  bool mPaletteApplied = false;  // the widget's palette holds the two colours
};

class TextField : public TextEdit {
 public:
  TextField();
  ~TextField() override;
  QString ClassName() const override { return "TextField"; }
  QString Text() const override;
  void SetText(const QString& t) override;  // raises TextChange
  int SelStart() const override;
  void SetSelStart(int s) override;
  int SelLength() const override;
  void SetSelLength(int n) override;
  void SetSelText(const QString& t) override;
  void SetMaximumCharactersAllowed(int n) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool r) override;
  void SetAlignment(int a) override;
  void Copy() override;
  void Paste() override;
  void Cut() override;
  void SelectAll() override;
  void Undo() override;

 private:
  // Raises SelChange after every change of the caret or the selection, also when code
  // sets the text or the caret (TextFieldSelection).
  void WatchSelection();
  void NoteSelection(bool textSet);
  bool SettingLeavesAsIs(const QString& flat) const;
  // Gives the widget a text set while it was hidden; the widget calls it when shown, and
  // every step that works on the widget's own text first.
  void ShowPendingText();
  // The text the field shows (or will show once it is shown).
  QString Shown() const;
  friend class TextFieldWidget;
  friend void ShowHeldTexts();
  int mLastSelStart = 0;
  int mLastSelLength = 0;
  QString mText;  // kept as set: line ends survive a single-line field
  // Edited since the text was last set: by the user, or by code through the selection,
  // the clipboard or undo (a read-only field hides its undo history from the toolkit's
  // queries).
  bool mMayHaveHistory = false;
  bool mPending = false;
  QString mPendingShown;
};

class TextArea : public TextEdit {
 public:
  TextArea();
  ~TextArea() override;
  // The toolkit's editor for a step that works on the area's text: a held text first.
  QTextEdit* Editor() const;
  QString ClassName() const override { return "TextArea"; }
  QString Text() const override;  // line ends as CR
  void SetText(const QString& t) override;  // raises TextChange
  void AppendText(const QString& t);
  int SelStart() const override;
  void SetSelStart(int s) override;
  int SelLength() const override;
  void SetSelLength(int n) override;
  void SetSelText(const QString& t) override;
  void SetMaximumCharactersAllowed(int n) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool r) override;
  void SetAlignment(int a) override;
  void Copy() override;
  void Paste() override;
  void Cut() override;
  void SelectAll() override;
  void Undo() override;
  bool Styled() const { return mStyled; }
  void SetStyled(bool s) { mStyled = s; }
  void SetScrollbars(bool vertical, bool horizontal);
  int ScrollPosition() const;
  void SetScrollPosition(int line);
  // Styled runs: colour a range of text.
  void SetRangeColor(int start, int length, const QColor& c);
  // The position in the text under a point of the control.
  int CharPosAtXY(int x, int y) const;
  // The text colour of the selection; at a caret, the colour of what is typed next.
  QColor SelTextColor() const;
  void SetSelTextColor(const QColor& c);
  // The system's standard text colour.
  static QColor SystemTextColor() { return Qt::black; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  // Raises SelChange after every change of the caret or the selection (TextAreaExtras).
  void WatchSelection();
  void ShowHeldText() const;
  friend void ShowHeldTexts();
  bool mStyled = true;
  int mLastAnchor = -1;
  int mLastPosition = -1;
  // A text set while a print job runs, given to the toolkit when the job ends.
  mutable bool mHeld = false;
  mutable QString mHeldShown;
};

// While a print job runs, texts that code sets on shown text fields and areas are kept
// and read back as set, and given to the toolkit once, when the job ends (the walk over
// a set of questions sets every field once per question: only the last text is seen).
void ShowHeldTexts();

// ---- Choices ------------------------------------------------------------------------

class CheckBox : public RectControl {
 public:
  CheckBox();
  QString ClassName() const override { return "CheckBox"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  bool Value() const;
  void SetValue(bool v);  // raises Action
  bool ApplyProperty(const QString& name, const QString& value) override;
};

class RadioButton : public RectControl {
 public:
  RadioButton();
  QString ClassName() const override { return "RadioButton"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  bool Value() const;
  // On: switches the others of its container off and raises Action. Off: raises nothing.
  void SetValue(bool v);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void SwitchOffSiblings();
  // The window's radio buttons in creation order, found among its first mControlsSeen.
  std::vector<RadioButton*> mWindowRadios;
  int mControlsSeen = 0;
  friend class RectControl;
};

class GroupBox : public RectControl {
 public:
  GroupBox();
  QString ClassName() const override { return "GroupBox"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
};

class ListBox : public RectControl {
 public:
  ListBox();
  QString ClassName() const override { return "Listbox"; }
  bool HasText() const override { return true; }

  void AddRow(const QString& text);
  void AddRow(const QStringList& cells);
  // The same as AddRow for each text in turn, with the list told once.
  void AddRows(const QStringList& texts);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  int ListIndex() const;
  void SetListIndex(int i);  // raises Change
  // The first cell of the selected row; "" when none is selected.
  QString Text() const override;
  QString List(int row) const { return Cell(row, 0); }
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  int LastIndex() const { return ListCount() - 1; }
  bool Selected(int row) const;
  void SetSelected(int row, bool s);
  QString RowTag(int row) const;
  void SetRowTag(int row, const QString& tag);

  int ColumnCount() const;
  void SetColumnCount(int n);
  QString ColumnWidths() const { return mColumnWidths; }
  void SetColumnWidths(const QString& spec);  // "100,200" or "30%,*"
  bool HasHeading() const;
  void SetHasHeading(bool h);
  QString Heading(int column) const;
  void SetHeading(int column, const QString& text);
  void SetCellTextColor(int row, int column, const QColor& c);
  QColor CellTextColor(int row, int column) const;
  void SetCellBold(int row, int column, bool b);
  // Sorting: by a column, ascending (0) or descending (1); a CompareRows handler can
  // decide the order (EventArgs row, row2, column; result -1/0/1; returns true when used).
  void Sort();
  void SetSortedColumn(int c) { mSortedColumn = c; }
  int SortedColumn() const { return mSortedColumn; }
  void SetColumnSortDirection(int c, int dir);
  // A column's alignment (Align codes; AlignDefault for a column never set).
  int ColumnAlignment(int c) const;
  void SetColumnAlignment(int c, int align);
  // Whether the user can drag the columns' widths (true by default).
  bool ColumnsResizable() const { return mColumnsResizable; }
  void SetColumnsResizable(bool r);
  int ScrollPosition() const;
  void SetScrollPosition(int row);
  // Marks a cell for repainting; row and column -1 mark every cell.
  void InvalidateCell(int row, int column);
  QColor BackColor() const { return mBackColor; }
  void SetBackColor(const QColor& c);
  void SetTextColor(const QColor& c) override;
  // Rows can be dragged out of the list; with reordering the user can also drag them to
  // another place in it (the screen order only: no event is raised).
  bool EnableDrag() const { return mEnableDrag; }
  void SetEnableDrag(bool d);
  bool EnableDragReorder() const { return mEnableDragReorder; }
  void SetEnableDragReorder(bool r);
  // Text dragged onto the list is accepted and dropped without any change.
  void AcceptTextDrop();
  bool AcceptsTextDrop() const { return mAcceptTextDrop; }
  // Change is raised also when code adds, inserts, removes or deletes rows (design value
  // ChangeOnRows), so that a handler can tell a refill from a choice.
  bool ChangeOnRows() const { return mChangeOnRows; }
  void SetChangeOnRows(bool b) { mChangeOnRows = b; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  // CellClick (row, column, x and y in the cell) when the mouse goes down on a cell,
  // before the list moves its selection; a handler answering true swallows the click.
  void InstallCellClick();
  void RowsChanged();
  bool mChangeOnRows = false;
  friend class CellClickFilter;
  void ApplyColumnWidths();
  void ApplyDragMode();
  bool mEnableDrag = false;
  bool mEnableDragReorder = false;
  bool mAcceptTextDrop = false;
  void SelectRow(int row);
  QString mColumnWidths;
  int mSortedColumn = -1;
  std::map<int, int> mSortDirection;
  std::map<int, int> mColumnAlignment;
  bool mColumnsResizable = true;
  QColor mBackColor = Qt::white;
  friend class ListDelegate;
};

class PopupMenu : public RectControl {
 public:
  PopupMenu();
  QString ClassName() const override { return "PopupMenu"; }
  bool HasText() const override { return true; }
  void AddRow(const QString& text);
  // Several rows at once, as many AddRow calls would add them.
  void AddRows(const QStringList& texts);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  QString List(int row) const;
  int ListIndex() const;
  void SetListIndex(int i);  // raises Change
  QString Text() const override;
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit PopupMenu(bool editable);
};

class ComboBox : public PopupMenu {
 public:
  ComboBox();
  QString ClassName() const override { return "ComboBox"; }
  QString Text() const override;
  // Setting the text from code raises nothing: a prompt written into it is never taken
  // as a choice.
  void SetText(const QString& t) override;
};

// ---- Drawing ------------------------------------------------------------------------

class Canvas : public RectControl {
 public:
  Canvas();
  QString ClassName() const override { return "Canvas"; }
  PicturePtr Backdrop() const { return mBackdrop; }
  void SetBackdrop(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;
  // Draws the canvas: its backdrop at its own size, then its Paint event.
  virtual void PaintCanvas(Graphics& g);

 protected:
  PicturePtr mBackdrop;
};

class ImageWell : public RectControl {
 public:
  ImageWell();
  QString ClassName() const override { return "ImageWell"; }
  PicturePtr Image() const { return mImage; }
  void SetImage(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  PicturePtr mImage;
};

class Rectangle : public RectControl {
 public:
  Rectangle();
  QString ClassName() const override { return "Rectangle"; }
  QColor FillColor() const { return mFill; }
  void SetFillColor(const QColor& c);
  QColor BorderColor() const { return mBorder; }
  void SetBorderColor(const QColor& c);
  int BorderWidth() const { return mBorderWidth; }
  void SetBorderWidth(int w);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  QColor mFill = Qt::white;
  QColor mBorder = Qt::black;
  int mBorderWidth = 1;
  friend class RectangleWidget;
};

// A line between two points; its rectangle is the one the points span.
class Line : public RectControl {
 public:
  Line();
  QString ClassName() const override { return "Line"; }
  int X1() const { return mX1; }
  int Y1() const { return mY1; }
  int X2() const { return mX2; }
  int Y2() const { return mY2; }
  void SetX1(int v);
  void SetY1(int v);
  void SetX2(int v);
  void SetY2(int v);
  QColor BorderColor() const { return mColor; }
  void SetBorderColor(const QColor& c);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Place();
  int mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
  QColor mColor = Qt::black;
  friend class LineWidget;
};

class ProgressBar : public RectControl {
 public:
  ProgressBar();
  QString ClassName() const override { return "ProgressBar"; }
  int Value() const { return mValue; }
  void SetValue(int v);
  int Maximum() const { return mMaximum; }
  // A maximum of 0 shows an empty bar, never a busy one.
  void SetMaximum(int m);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Update();
  int mValue = 0;
  int mMaximum = 100;
};

class PopupArrow : public RectControl {
 public:
  PopupArrow();
  QString ClassName() const override { return "PopupArrow"; }
  // 0 up, 1 down, 2 right, 3 left... (the designs use 0 and 1)
  int Facing() const { return mFacing; }
  void SetFacing(int f);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  int mFacing = 0;
  friend class ArrowWidget;
};

class SegmentedControl : public RectControl {
 public:
  SegmentedControl();
  QString ClassName() const override { return "SegmentedControl"; }
  bool HasText() const override { return true; }
  void SetSegments(const QStringList& captions);
  QStringList Segments() const { return mSegments; }
  int SelectedSegment() const { return mSelected; }
  void SetSelectedSegment(int i);
  // Fixed segment widths in points, in segment order (none: the segments share the width).
  std::vector<int> SegmentWidths() const { return mWidths; }
  void SetSegmentWidths(const std::vector<int>& widths);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Rebuild();
  std::vector<int> mWidths;
  QStringList mSegments;
  int mSelected = -1;
};

class DisclosureTriangle : public RectControl {
 public:
  DisclosureTriangle();
  QString ClassName() const override { return "DisclosureTriangle"; }
  bool Value() const;
  void SetValue(bool v);  // raises Action
  bool ApplyProperty(const QString& name, const QString& value) override;
};

class MoviePlayer : public RectControl {
 public:
  MoviePlayer();
  ~MoviePlayer() override;
  QString ClassName() const override { return "MoviePlayer"; }
  // Opens a movie or sound file; a missing file or no media backend is silent.
  bool OpenFile(const QString& path);
  // Opens a sound without pictures (an AIFF file) that an audio output plays on the
  // sound thread: readying it never holds the window (see SoundThread). A missing file
  // is false; an unplayable one is silent.
  bool OpenSound(const QString& path);
  void Play();
  void Stop();
  bool IsPlaying() const;
  QString Source() const { return mSource; }
  bool Controller() const { return mController; }
  void SetController(bool c) { mController = c; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  struct Media;
  std::unique_ptr<Media> mMedia;
  QString mSource;
  bool mController = true;
  bool mPlaying = false;
  bool mSoundOnly = false;
  std::uint64_t mSoundTicket = 0;
};

// ---- Not rectangular ----------------------------------------------------------------

class Timer : public Control {
 public:
  Timer();
  ~Timer() override;
  QString ClassName() const override { return "Timer"; }
  // 0 off, 1 fires once one period after the mode was set, 2 repeats. A single shot
  // without an action only marks a period: it runs out by the clock (Microseconds), also
  // while a handler or a modal loop runs; only actions wait for the running handler.
  int Mode() const;
  void SetMode(int m);
  int Period() const { return mPeriod; }
  void SetPeriod(int ms);
  // Restarts the count.
  void Reset();
  // Runs the action now (the application calls it when the timer fires).
  void Fire();
  bool ApplyProperty(const QString& name, const QString& value);

 private:
  void Restart();
  std::unique_ptr<QTimer> mTimer;
  int mMode = 2;
  int mPeriod = 1000;
  double mStartedAt = 0;  // Microseconds() when the count last started
};

// Mouse cursors of the application.
void SetAppCursor(int cursor);  // 0 arrow, 1 pointing finger, 2 wait

}  // namespace fw
