// Labels.

#include "framework/Label.h"

#include <QLabel>

#include "framework/ControlWidgets.h"
#include "framework/LineEnds.h"

namespace fw {

Label::Label() : RectControl(new LabelWidget) {
  auto* l = static_cast<QLabel*>(mWidget.data());
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(false);
}

void Label::SetText(const QString& t) {
  auto* label = static_cast<LabelWidget*>(mWidget.data());
  // The caption it shows, fitted as things stand: nothing to lay out or measure again.
  if (t == mText && label->FitIsCurrent()) return;
  mText = t;
  label->setText(WithLineBreaks(t));
  label->Fit();
}

int Label::FitsMeasuredForTests() { return LabelWidget::fitsMeasured; }
void Label::SetAlignment(int a) {
  mAlignment = a;
  static_cast<QLabel*>(mWidget.data())->setAlignment(HAlign(a) | Qt::AlignTop);
}

void Label::SetMultiline(bool m) {
  mMultiline = m;
  static_cast<QLabel*>(mWidget.data())->setWordWrap(m);
  static_cast<LabelWidget*>(mWidget.data())->Fit();
}

void Label::SetTextColor(const QColor& c) { RectControl::SetTextColor(c); }

bool Label::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Alignment") SetAlignment(AlignCode(value));
  else if (name == "Multiline") SetMultiline(DesignBool(value));
  else if (name == "Transparent" || name == "Selectable") {}
  else if (name == "TextInset") {
    // Room kept free inside the box on the left, top, right and bottom (blank-separated
    // pixels): the text starts and wraps inside it, the box keeps its place and size.
    const QStringList n = value.split(' ', Qt::SkipEmptyParts);
    if (n.size() == 4) mWidget->setContentsMargins(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  }
  else if (name == "BackColor") {
    QPalette p = mWidget->palette();
    p.setColor(QPalette::Window, QColor(value));
    mWidget->setAutoFillBackground(true);
    mWidget->setPalette(p);
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
