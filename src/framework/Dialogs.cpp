#include "framework/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "framework/App.h"
#include "framework/Errors.h"
#include "framework/FileDialogs.h"
#include "framework/LineEnds.h"

namespace fw {
namespace {

QWidget* ActiveParent() { return QApplication::activeWindow(); }

// A box's text is shown as written: the names it carries come from the student or the
// study file, and the toolkit would otherwise take a text holding a tag for markup (bold
// text, entities, pictures read from any path on disk).
void ShowAsWritten(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineBreaks(text));
}

class QtResponder : public DialogResponder {
 public:
  void MsgBox(const QString& text) override {
    QMessageBox box(ActiveParent());
    box.setWindowTitle(QString());
    ShowAsWritten(box, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }
  bool AskYesNo(const QString& text) override {
    QMessageBox box(ActiveParent());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QString());
    ShowAsWritten(box, text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }
  std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial) override {
    QColor c = QColorDialog::getColor(initial, ActiveParent(), prompt);
    if (!c.isValid()) return std::nullopt;
    return c;
  }
  QString OpenFile(const QString& title, const QStringList& filters) override {
    return OpenFileIn(title, filters, QString());
  }
  QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) override {
    return ChooseFileToOpen(ActiveParent(), title, filters, folder);
  }
  std::optional<QString> AskText(const QString& prompt, const QString& initial) override {
    QInputDialog dialog(ActiveParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString());
    // The prompt is shown as written, like a message box's text: no markup, and each "&"
    // doubled, as the label shows a single one as the mark of a shortcut to the entry
    // field it labels.
    dialog.setLabelText(WithLineBreaks(prompt).replace('&', "&&"));
    dialog.setTextValue(initial);
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }
  QString SaveFile(const QString& title, const QString& suggestedName) override {
    return ChooseFileToSave(ActiveParent(), title, suggestedName);
  }
};

QtResponder gQt;
DialogResponder* gResponder = nullptr;

DialogResponder& R() { return gResponder ? *gResponder : gQt; }

// A dialog's nested loop counts as part of the running handler: timers wait.
template <class F>
auto Modal(F f) {
  if (App::Instance().Quitting()) throw QuitRequest{App::Instance().ExitCode()};
  App::Instance().EnterHandler();
  struct Leave {
    ~Leave() { App::Instance().LeaveHandler(); }
  } leave;
  auto result = f();
  if (App::Instance().Quitting()) throw QuitRequest{App::Instance().ExitCode()};
  return result;
}

}  // namespace

void SetDialogResponder(DialogResponder* responder) { gResponder = responder; }
DialogResponder& ToolkitDialogs() { return gQt; }
DialogResponder* CurrentDialogResponder() { return gResponder; }

void MsgBox(const QString& text) {
  Modal([&] {
    R().MsgBox(text);
    return 0;
  });
}

bool AskYesNo(const QString& text) {
  return Modal([&] { return R().AskYesNo(text); });
}

std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial) {
  return Modal([&] { return R().ChooseColor(prompt, initial); });
}

QString OpenFile(const QString& title, const QStringList& filters) {
  return Modal([&] { return R().OpenFile(title, filters); });
}

QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) {
  return Modal([&] { return R().OpenFileIn(title, filters, folder); });
}

std::optional<QString> AskText(const QString& prompt, const QString& initial) {
  return Modal([&] { return R().AskText(prompt, initial); });
}

std::shared_ptr<Graphics> OpenPrinterDialog() {
  return Modal([&] { return R().PrintDialog(); });
}

QString SaveFile(const QString& title, const QString& suggestedName) {
  return Modal([&] { return R().SaveFile(title, suggestedName); });
}

}  // namespace fw
