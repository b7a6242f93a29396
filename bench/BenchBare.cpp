/*
 * Builds a plain Qt copy of a program window to time against it. StandOf and TableOf read each
 * control's kind, place relative to the top widget, text, font and visibility; BuildBare makes one
 * child per table entry in table order, and BareStandIn finds an entry's widget again by that
 * index, so the two must stay in step. SetBareText and ShownTexts change and read texts, and
 * PaintPending lets queued events, repaints included, run.
 */
#include "BenchBare.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "framework/Controls.h"
#include "framework/Window.h"

namespace bench {

namespace {

// A control as it stands now in the window whose top widget is given.
Stand StandOf(QWidget* top, const fw::Control* control) {
  // The cast assumes a rectangular control: TableOf checks with dynamic_cast first, and
  // BareWindow's caller must pass only such controls.
  auto* c = static_cast<const fw::RectControl*>(control);
  QWidget* widget = c->Widget();
  return {c, c->ClassName(), QRect(widget->mapTo(top, QPoint(0, 0)), widget->size()),
          c->HasText() ? c->Text() : QString(), widget->font(), widget->isVisibleTo(top)};
}

}  // namespace

BareWindow::BareWindow(const fw::Window& like, const std::vector<fw::Control*>& controls) {
  std::vector<Stand> table;
  for (const fw::Control* c : controls) table.push_back(StandOf(like.TopWidget(), c));
  mTop.reset(BuildBare(table, like.TopWidget()->size()));
  mCount = int(table.size());
  // Lets the pending show and paint events run before the constructor returns.
  PaintPending();
}

BareWindow::~BareWindow() = default;

void BareWindow::SetText(int i, const QString& text) { SetBareText(BareStandIn(mTop.get(), i), text); }

std::vector<Stand> TableOf(const fw::Window& w) {
  std::vector<Stand> out;
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* c = dynamic_cast<fw::RectControl*>(w.Control(i));
    if (c && c->Widget()) out.push_back(StandOf(w.TopWidget(), c));
  }
  return out;
}

QWidget* BuildBare(const std::vector<Stand>& table, QSize size) {
  auto* top = new QWidget;
  top->resize(size);
  for (const Stand& s : table) {
    QWidget* w = nullptr;
    if (s.kind == "TextArea" || s.kind == "RedozUvudoriTA") {
      auto* e = new QTextEdit(top);
      e->setPlainText(s.text);
      w = e;
    } else if (s.kind == "TextField") {
      w = new QLineEdit(s.text, top);
    } else if (s.kind == "PushButton" || s.kind == "BevelButton") {
      w = new QPushButton(s.text, top);
    } else if (s.kind == "CheckBox") {
      w = new QCheckBox(s.text, top);
    } else if (s.kind == "RadioButton") {
      // Each stand-in is checked and cleared on its own, as the program's choices are.
      auto* r = new QRadioButton(s.text, top);
      r->setAutoExclusive(false);
      w = r;
    } else if (s.kind == "GroupBox") {
      w = new QGroupBox(s.text, top);
    } else if (s.kind == "Listbox") {
      w = new QTreeWidget(top);
    } else if (s.kind == "PopupMenu" || s.kind == "ComboBox") {
      w = new QComboBox(top);
    } else if (s.kind == "ProgressBar") {
      w = new QProgressBar(top);
    } else if (s.kind == "Label") {
      w = new QLabel(s.text, top);
    } else {
      // Kinds with no match still get a plain QWidget, so every entry yields exactly one child and
      // indices stay aligned with BareStandIn.
      w = new QWidget(top);
    }
    w->setGeometry(s.place);
    w->setFont(s.font);
    // Hidden controls are still built, only hidden, for the same alignment.
    if (!s.shown) w->hide();
  }
  top->show();
  return top;
}

QWidget* BareStandIn(QWidget* top, int i) {
  // BuildBare makes one child of the top widget per control, in the table's order.
  return qobject_cast<QWidget*>(top->children().at(i));
}

void SetBareText(QWidget* standIn, const QString& text) {
  // QAbstractButton covers push buttons, check boxes and radio buttons alike; trees, combo boxes,
  // progress bars and plain widgets match no branch and are left unchanged.
  if (auto* e = qobject_cast<QTextEdit*>(standIn))
    e->setPlainText(text);
  else if (auto* l = qobject_cast<QLineEdit*>(standIn))
    l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(standIn))
    b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(standIn))
    g->setTitle(text);
  else if (auto* label = qobject_cast<QLabel*>(standIn))
    label->setText(text);
}

std::vector<std::pair<fw::Control*, QString>> ShownTexts(const fw::Window& w) {
  std::vector<std::pair<fw::Control*, QString>> out;
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* c = dynamic_cast<fw::RectControl*>(w.Control(i));
    // isVisible, unlike StandOf's isVisibleTo, also needs the window itself shown, so a window not
    // on screen gives no texts.
    if (!c || !c->HasText() || !c->Widget() || !c->Widget()->isVisible()) continue;
    out.emplace_back(c, c->Text());
  }
  return out;
}

void PaintPending() { QApplication::processEvents(); }

}  // namespace bench
