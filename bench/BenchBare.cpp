#include "BenchBare.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <functional>

#include "framework/Controls.h"
#include "framework/Window.h"

namespace bench {

BareWindow::BareWindow(const fw::Window& like, const std::vector<fw::Control*>& controls)
    : mTop(std::make_unique<QWidget>()) {
  QWidget* source = like.TopWidget();
  mTop->resize(source->size());
  mTop->setFont(source->font());
  for (fw::Control* control : controls) {
    auto* c = static_cast<fw::RectControl*>(control);
    QWidget* w = c->Widget();
    const QRect place(w->mapTo(source, QPoint(0, 0)), w->size());
    QWidget* made = nullptr;
    if (dynamic_cast<fw::TextArea*>(c)) {
      auto* e = new QTextEdit(mTop.get());
      e->setAcceptRichText(false);
      mSetters.push_back([e](const QString& t) { e->setPlainText(t); });
      made = e;
    } else if (dynamic_cast<fw::TextField*>(c)) {
      auto* e = new QLineEdit(mTop.get());
      mSetters.push_back([e](const QString& t) { e->setText(t); });
      made = e;
    } else {
      auto* l = new QLabel(mTop.get());
      mSetters.push_back([l](const QString& t) { l->setText(t); });
      made = l;
    }
    made->setGeometry(place);
    made->setFont(w->font());
  }
  mTop->show();
  PaintPending();
}

BareWindow::~BareWindow() = default;

void BareWindow::SetText(int i, const QString& text) { mSetters[size_t(i)](text); }

std::vector<std::pair<fw::Control*, QString>> ShownTexts(const fw::Window& w) {
  std::vector<std::pair<fw::Control*, QString>> out;
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* c = dynamic_cast<fw::RectControl*>(w.Control(i));
    if (!c || !c->HasText() || !c->Widget() || !c->Widget()->isVisible()) continue;
    out.emplace_back(c, c->Text());
  }
  return out;
}

void PaintPending() { QApplication::processEvents(); }

}  // namespace bench
