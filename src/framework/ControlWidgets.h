#pragma once
// What the controls' sources share: the toolkit's events turned into the controls' events,
// the hosts of controls placed inside text controls, the design's alignment codes, the
// texts held during a print job and the label's widget. Internal to the layer.

#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "framework/Control.h"

class QKeyEvent;

namespace fw {

class TextArea;
class TextField;

// The length limit of a field that has none of its own: every text fits.
inline constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

QString KeyText(const QKeyEvent* e);

// A label's caption with its overlong words cut for painting (LabelPaint), kept until the
// caption changes: a label is painted again and again with the same caption.
struct CutCaption {
  QString of;   // the caption it was cut from
  QString cut;
};

// Paints a long word-wrapped label's text as far as its box shows it; false when the
// toolkit's own paint is left to do it (LabelPaint). `kept` is the label's cut caption.
bool PaintStartOfLongWrappedText(QLabel* label, CutCaption& kept);

// Text fields, text areas and labels hold no controls of their own: a control that the
// design places inside one is drawn beside it, in the widget of the nearest container
// that does hold controls (its host; none: the window), at its own window position.
bool HoldsItsControls(const RectControl* c);
RectControl* HostOf(const RectControl* c);
QWidget* HostWidgetOf(const RectControl* c);

// A design's alignment value ("left", "center", "right" or the codes) as an Align code,
// and an Align code as the toolkit's horizontal alignment.
inline int AlignCode(const QString& v) {
  QString s = v.toLower();
  if (s == "center" || s == "centre" || s == "centred" || s == "centered" || s == "2") return AlignCenter;
  if (s == "right" || s == "3") return AlignRight;
  if (s == "left" || s == "1") return AlignLeft;
  return AlignDefault;
}

inline Qt::Alignment HAlign(int a) {
  if (a == AlignCenter) return Qt::AlignHCenter;
  if (a == AlignRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Texts held back from the toolkit while a print job runs (see ShowHeldTexts in
// TextEdit.h): the fields and areas holding one, and the text an area reports for a text
// it holds.
//
// Notes a shown field or an area that holds a text until the job ends.
void HoldField(TextField* field);
void HoldArea(TextArea* area);

// The text a text area reports once the toolkit has taken `shown` (the text with the
// toolkit's line breaks): every paragraph or line break as CR, a no-break space as a
// space, as the toolkit's plain text gives them.
QString TextAsReported(const QString& shown);

// Turns the toolkit's mouse, key and focus events into the control's events.
class ControlEventFilter : public QObject {
 public:
  ControlEventFilter(RectControl* c, QObject* parent);
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  RectControl* mControl;
};

// A label's widget keeps its caption whole inside the box: where the caption is wider
// than the box at the design's text size, the widget shows it in the same face, the size
// stepped down a pixel at a time until it fits (to three fifths of the design size at
// least). The box keeps its place and size; a caption that fits keeps the design's font.
// Word-wrapped labels wrap instead. A label out of sight is fitted when it is shown: most
// labels of a window being built get their caption, size and font before the window is
// shown (each a fit that measures the caption), and many never show.
class LabelWidget : public QLabel {
 public:
  // Whether the caption was fitted to the box, font and wrapping the label has now. A
  // caption set again as it is then needs no new fit: the study window's stopwatch sets
  // its caption every millisecond and it changes once a second.
  bool FitIsCurrent() const { return mFitCurrent; }
  // How many fits have measured a caption, for tests.
  static inline int fitsMeasured = 0;
  void Fit() {
    if (!isVisible()) {
      mFitWaits = true;
      mFitCurrent = false;
      return;
    }
    mFitWaits = false;
    mFitCurrent = true;
    ++fitsMeasured;
    if (wordWrap() || width() <= 0) return Restore();
    const QFont design = mFitted ? mDesign : font();
    if (Fits(design)) return Restore();
    QFont f = design;
    int px = QFontInfo(design).pixelSize();
    const int least = std::max(1, px * 3 / 5);
    while (px > least) {
      f.setPixelSize(--px);
      if (Fits(f)) break;
    }
    if (!mFitted) {
      mDesign = design;
      mOwnFont = testAttribute(Qt::WA_SetFont);
      mFitted = true;
    }
    SetFitted(f);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    Fit();
  }
  void showEvent(QShowEvent* e) override {
    if (mFitWaits) Fit();
    QLabel::showEvent(e);
  }
  void changeEvent(QEvent* e) override {
    // A font given from outside (the design's, or the container's) is the one to fit.
    if (e->type() == QEvent::FontChange && !mSetting) mFitted = mFitCurrent = false;
    QLabel::changeEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    if (!PaintStartOfLongWrappedText(this, mCut)) QLabel::paintEvent(e);
  }

 private:
  bool Fits(const QFont& f) const {
    const QFontMetrics fm(f);
    const int room = contentsRect().width();
    for (const QString& line : text().split('\n'))
      if (fm.horizontalAdvance(line) > room) return false;
    return true;
  }
  // Back to the design's font, inherited again where it was.
  void Restore() {
    if (!mFitted) return;
    SetFitted(mOwnFont ? mDesign : QFont());
    mFitted = false;
  }
  void SetFitted(const QFont& f) {
    mSetting = true;
    setFont(f);
    mSetting = false;
  }
  bool mFitted = false;  // showing a smaller font than the design's
  bool mOwnFont = false;  // the design's font was the widget's own, not inherited
  bool mSetting = false;
  bool mFitWaits = false;  // a fit asked for while the label was out of sight
  bool mFitCurrent = false;  // fitted since the caption, box, font or wrapping last changed
  QFont mDesign;
  CutCaption mCut;
};

}  // namespace fw
