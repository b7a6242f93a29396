// Popup menus and combo boxes.

#include "framework/PopupMenu.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStylePainter>
#include <algorithm>

#include "framework/ControlWidgets.h"
#include "framework/Errors.h"
#include "framework/LineEnds.h"

namespace fw {

// A popup menu drawn at its natural height at the top of its design box, however tall
// the box is: below it, what lies beneath shows and takes the clicks.
class PopupWidget : public QComboBox {
 public:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The smaller of the box's height and its natural height: a box 60 tall with a natural height of
  // 22 shows 22, while a box 18 tall shows 18, which fills it, so it paints and takes clicks as a
  // plain combo box.
  int ShownHeight() const { return std::min(height(), sizeHint().height()); }
  void FitMask();
};

// mWidget is always made as a QComboBox or a PopupWidget (which is one) in the constructor, so
// this cast holds for every PopupMenu and ComboBox.
static QComboBox* CB(QWidget* w) { return static_cast<QComboBox*>(w); }

PopupMenu::PopupMenu() : PopupMenu(false) {}

void PopupWidget::paintEvent(QPaintEvent* e) {
  if (ShownHeight() >= height()) {
    QComboBox::paintEvent(e);
    return;
  }
  // As the combo box paints itself, in the box's top part.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The style draws frame, arrow and label in this shortened rectangle, so nothing is painted
  // below the natural height.
  opt.rect.setHeight(ShownHeight());
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void PopupWidget::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  FitMask();
}

bool PopupWidget::event(QEvent* e) {
  // The combo box handles the event first, so the mask is fitted once it has taken the new font or
  // style.
  const bool done = QComboBox::event(e);
  // A new font or style gives a new natural height.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) FitMask();
  return done;
}

void PopupWidget::FitMask() {
  // A widget mask limits both painting and mouse input: a box 200×60 with a natural height of 22
  // gets a 200×22 mask, and clicks below it reach what lies beneath.
  if (ShownHeight() < height()) setMask(QRegion(0, 0, width(), ShownHeight()));
  else clearMask();
}

// Only the non-editable menu gets the top-drawn widget; an editable one is a plain QComboBox at
// the box's full height.
PopupMenu::PopupMenu(bool editable) : RectControl(editable ? new QComboBox : new PopupWidget) {
  auto* c = CB(mWidget);
  c->setEditable(editable);
  // Pressing Enter in the typed text adds no row; rows change only through the calls below.
  c->setInsertPolicy(QComboBox::NoInsert);
  // Only the user's choice raises Change here; code raises it in SetListIndex.
  QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [this](int) {
    EventArgs a;
    RaiseFromUser(events::kChange, a);
  });
  if (editable) {
    c->lineEdit()->setMaxLength(kNoLengthLimit);  // the toolkit's default cuts at 32767
    // textEdited comes only from typing, never from setEditText, so SetText raises nothing.
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString&) {
      EventArgs a;
      RaiseFromUser(events::kChange, a);
    });
  } else {
    // A menu starts with no row chosen.
    CB(mWidget)->setCurrentIndex(-1);
  }
}

void PopupMenu::AddRow(const QString& text) { AddRows(QStringList{text}); }

void PopupMenu::AddRows(const QStringList& texts) {
  if (texts.isEmpty()) return;
  QSignalBlocker block(mWidget);
  // Adding rows to an empty combo box makes the first one current, so a menu with no choice is put
  // back to -1, and an editable box gets its typed text back.
  bool keepEmpty = CB(mWidget)->currentIndex() < 0;
  QString typed = CB(mWidget)->isEditable() ? CB(mWidget)->currentText() : QString();
  CB(mWidget)->addItems(texts);
  if (keepEmpty) CB(mWidget)->setCurrentIndex(-1);
  if (CB(mWidget)->isEditable()) CB(mWidget)->setEditText(typed);
}

void PopupMenu::InsertRow(int row, const QString& text) {
  QSignalBlocker block(mWidget);
  // The row is clamped, not checked: 10 in a three-row list appends at 3, and -2 inserts at 0.
  CB(mWidget)->insertItem(std::clamp(row, 0, ListCount()), text);
}

void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(Name()));
  QSignalBlocker block(mWidget);
  CB(mWidget)->removeItem(row);
}

void PopupMenu::DeleteAllRows() {
  QSignalBlocker block(mWidget);
  // clear also empties an editable box's text, so the typed text is kept and put back.
  QString typed = CB(mWidget)->isEditable() ? CB(mWidget)->currentText() : QString();
  CB(mWidget)->clear();
  if (CB(mWidget)->isEditable()) CB(mWidget)->setEditText(typed);
}

int PopupMenu::ListCount() const { return CB(mWidget)->count(); }

QString PopupMenu::List(int row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(Name()));
  return CB(mWidget)->itemText(row);
}

int PopupMenu::ListIndex() const { return CB(mWidget)->currentIndex(); }

void PopupMenu::SetListIndex(int i) {
  // -1 is allowed and means no row chosen.
  if (i < -1 || i >= ListCount()) throw OutOfBoundsException(QString("ListIndex %1 of %2").arg(i).arg(Name()));
  {
    QSignalBlocker block(mWidget);
    CB(mWidget)->setCurrentIndex(i);
  }
  // The blocker's scope has ended, so the widget's signals flow again before Change is raised;
  // Change is raised even when the index was already i.
  Raise(events::kChange);
}

QString PopupMenu::Text() const {
  int i = ListIndex();
  return i < 0 ? QString() : CB(mWidget)->itemText(i);
}

bool PopupMenu::ApplyProperty(const QString& name, const QString& value) {
  if (name == "InitialValue") {
    // Rows are separated by carriage returns and empty pieces are dropped: "a\r\rb" adds two rows.
    for (const QString& row : value.split('\r', Qt::SkipEmptyParts)) AddRow(row);
  } else if (name == "ListIndex") {
    QSignalBlocker block(mWidget);
    // Set from the design without a bounds check and without raising Change; text that is not a
    // number gives 0.
    CB(mWidget)->setCurrentIndex(value.toInt());
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

ComboBox::ComboBox() : PopupMenu(true) {}

// The typed text, which need not match any row.
QString ComboBox::Text() const { return CB(mWidget)->currentText(); }

void ComboBox::SetText(const QString& t) {
  QSignalBlocker block(mWidget);
  // The line edit's signals are held off as well as the combo box's.
  QSignalBlocker block2(CB(mWidget)->lineEdit());
  CB(mWidget)->setEditText(t);
}

}  // namespace fw
