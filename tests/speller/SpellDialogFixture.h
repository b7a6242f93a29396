#pragma once
// The dialog check's test set-up: the fixture dictionary, three spell-checking fields, a
// controllable clock for the double-click window, and one check run with a script that
// drives the dialog from inside its modal loop.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <functional>

#include "SpellTestWindow.h"
#include "SpellerFixture.h"
#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/EventYield.h"
#include "framework/Window.h"
#include "speller/DialogCheck.h"
#include "speller/RedozUvudoriInterfaceWnd.h"

class SpellDialogTest : public SpellerTest {
 public:
  using Dialog = RedozUvudoriInterfaceWnd;
  using Script = std::function<void(Dialog&)>;

  void SetUp() override {
    SpellerTest::SetUp();
    fw::SetMicrosecondsSource([this] { return mNow; });
  }
  void TearDown() override {
    fw::Window::SetModalObserver(nullptr);
    fw::SetYieldObserver(nullptr);
    fw::SetMicrosecondsSource(nullptr);
    SpellerTest::TearDown();
  }

  // The controllable clock.
  void Later(int ms) { mNow += ms * 1000.0; }

 protected:
  SpellTestWindow& Fields() { return fw::Get<SpellTestWindow>(); }
  // Lists the fields to walk, in order, with their texts.
  void Walk(std::initializer_list<std::pair<fw::TextArea*, QString>> fields) {
    for (const auto& [field, text] : fields) {
      field->SetText(text);
      RedozUvudori_fieldsToCheck.push_back(field);
    }
  }

  // Runs one dialog check; the script runs inside the modal loop, and a dialog that the
  // script leaves open is closed after it. Returns whether the modal loop ran.
  bool Check(const Script& script) {
    bool ran = false;
    fw::Window::SetModalObserver([&](fw::Window& w) {
      ran = true;
      if (auto* d = dynamic_cast<Dialog*>(&w)) script(*d);
      if (!w.IsClosed()) w.Close();
    });
    RedozUvudori_checkSpelling();
    fw::Window::SetModalObserver(nullptr);
    return ran;
  }

  // What the dialog shows: the word found, the context and the suggestion rows.
  struct Shown {
    QString word, context;
    QStringList rows;
    int selected = -1;
  };
  static Shown Showing(Dialog& d) {
    Shown s{d.theWordEF->Text(), d.contextFld->Text(), {}, d.suggestionsLst->ListIndex()};
    for (int i = 0; i < d.suggestionsLst->ListCount(); ++i) s.rows << d.suggestionsLst->List(i);
    return s;
  }
  // The field's selection as (start, length).
  static std::pair<int, int> Selection(fw::TextArea* f) { return {f->SelStart(), f->SelLength()}; }

  // A mouse click on a row of the suggestion list: the press, then the release.
  static void ClickRow(Dialog& d, int row) {
    auto* tree = static_cast<QTreeWidget*>(d.suggestionsLst->Widget());
    QCoreApplication::processEvents();  // the list lays its rows out
    const QPoint at = tree->visualItemRect(tree->topLevelItem(row)).center();
    QWidget* port = tree->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent ev(type, QPointF(at), port->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(port, &ev);
    }
  }
  static void Key(fw::RectControl* c, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(c->Widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(c->Widget(), &release);
  }

  double mNow = 1e9;
};
