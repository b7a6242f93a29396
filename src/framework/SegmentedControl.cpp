// Segmented controls.

#include "framework/SegmentedControl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace fw {

// The row layout has no margins or spacing, so the buttons Rebuild adds sit edge to edge.
SegmentedControl::SegmentedControl() : RectControl(new QWidget) {
  auto* layout = new QHBoxLayout(mWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void SegmentedControl::SetSegments(const QStringList& captions) {
  mSegments = captions;
  Rebuild();
}

// Every change rebuilds all buttons from mSegments, mWidths and mSelected after deleting the old
// ones; extra widths are ignored and a segment without one is sized by the layout.
void SegmentedControl::Rebuild() {
  auto* layout = mWidget->layout();
  while (auto* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (int i = 0; i < mSegments.size(); ++i) {
    auto* b = new QPushButton(mSegments[i], mWidget);
    b->setCheckable(true);
    if (i < int(mWidths.size())) b->setFixedWidth(mWidths[i]);
    // The starting mSelected of -1, or any index past the last segment, checks no button.
    b->setChecked(i == mSelected);
    layout->addWidget(b);
    // A click records the index, checks only this button, and raises the action event carrying the
    // index.
    QObject::connect(b, &QPushButton::clicked, b, [this, i] {
      mSelected = i;
      const auto buttons = mWidget->findChildren<QPushButton*>();
      for (int k = 0; k < buttons.size(); ++k) buttons[k]->setChecked(k == i);
      EventArgs a;
      a.index = i;
      RaiseFromUser(events::kAction, a);
    });
  }
}

void SegmentedControl::SetSelectedSegment(int i) {
  mSelected = i;
  Rebuild();
}

void SegmentedControl::SetSegmentWidths(const std::vector<int>& widths) {
  mWidths = widths;
  Rebuild();
}

bool SegmentedControl::ApplyProperty(const QString& name, const QString& value) {
  // Captions are split on tabs; widths on commas, each trimmed, an unparsable one becoming 0.
  if (name == "Segments") SetSegments(value.split('\t'));
  else if (name == "SegmentWidths") {
    std::vector<int> widths;
    for (const QString& w : value.split(',', Qt::SkipEmptyParts)) widths.push_back(w.trimmed().toInt());
    SetSegmentWidths(widths);
  }
  else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
