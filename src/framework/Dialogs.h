#pragma once
// Modal and external effects go through this seam: real Qt dialogs in the program,
// a scripted responder in tests that records every text and answers.

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace fw {

class Graphics;

class DialogResponder {
 public:
  virtual ~DialogResponder() = default;
  virtual void MsgBox(const QString& text) = 0;
  virtual bool AskYesNo(const QString& text) = 0;
  // nullopt: the user cancelled.
  virtual std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial) = 0;
  virtual QString OpenFile(const QString& title, const QStringList& filters) = 0;
  // The same, starting in a given folder ("" for the dialog's own choice).
  virtual QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) {
    (void)folder;
    return OpenFile(title, filters);
  }
  // A text prompt (the framework's input box); nullopt when cancelled.
  virtual std::optional<QString> AskText(const QString& prompt, const QString& initial) = 0;
  // The print dialog: the page graphics of the printout, or nullptr when cancelled.
  // The real dialog by default.
  virtual std::shared_ptr<Graphics> PrintDialog();
  // A save dialog offering a file name; the empty text when cancelled. Responders that
  // do not expect one answer "cancelled".
  virtual QString SaveFile(const QString& title, const QString& suggestedName) { return {}; }
};

// Installs a responder (tests); nullptr restores the real dialogs.
void SetDialogResponder(DialogResponder* responder);
DialogResponder* CurrentDialogResponder();
// The real dialogs, whatever responder is installed (tests that look at what they show).
DialogResponder& ToolkitDialogs();

void MsgBox(const QString& text);
// A question with the question icon, an empty title and the buttons Yes and No.
bool AskYesNo(const QString& text);
std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial);
QString OpenFile(const QString& title, const QStringList& filters = {});
QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder);
std::optional<QString> AskText(const QString& prompt, const QString& initial = {});
// The print dialog, no page setup: the page graphics in points, or nullptr when the user
// cancelled. The printout is complete when the last holder lets go of the graphics.
std::shared_ptr<Graphics> OpenPrinterDialog();
QString SaveFile(const QString& title, const QString& suggestedName);

// The line end of the framework: CR.
inline const QString EndOfLine = QStringLiteral("\r");

}  // namespace fw
