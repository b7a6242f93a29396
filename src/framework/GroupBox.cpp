// Group boxes.

#include "framework/GroupBox.h"

#include <QGroupBox>

namespace fw {

// Wraps a toolkit group box whose caption lives only in the widget's title, read and set through
// casts.
GroupBox::GroupBox() : RectControl(new QGroupBox) {}
QString GroupBox::Caption() const { return static_cast<QGroupBox*>(mWidget.data())->title(); }
void GroupBox::SetCaption(const QString& c) { static_cast<QGroupBox*>(mWidget.data())->setTitle(c); }

}  // namespace fw
