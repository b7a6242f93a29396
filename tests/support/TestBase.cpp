/*
 * Stands in for every dialog the program asks for during a test, and gives each test fresh
 * surroundings. ScriptedResponder pops the next queued answer for each kind of dialog and records
 * the prompts. When nothing is queued it fails the test, unless AllowUnexpected is set. HwTest
 * points HOME and the XDG folders at a new temporary directory and installs the responder. Its
 * TearDown pumps events, then checks write-failed messages and restores HOME.
 */
#include "TestBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QStandardPaths>

#include "framework/App.h"
#include "framework/Graphics.h"
#include "framework/Printing.h"
#include "RealDialogs.h"

void ScriptedResponder::MsgBox(const QString& text) {
  mMessages << text;
  // The real box is shown only to read its label. It is closed with No, which does not change the
  // scripted flow.
  if (ShowRealDialogs) mShown << ShownByRealDialog([&] { fw::ToolkitDialogs().MsgBox(text); });
  if (IsWriteFailedMessage(text)) mWriteFailedShown << text;
  // The work is moved out and cleared before it runs, so it runs once. Work it queues for a later
  // box is not overwritten.
  if (mWhileOpen) {
    auto f = std::move(mWhileOpen);
    mWhileOpen = nullptr;
    f();
  }
}

bool ScriptedResponder::AskYesNo(const QString& text) {
  mMessages << text;
  if (ShowRealDialogs) mShown << ShownByRealDialog([&] { (void)fw::ToolkitDialogs().AskYesNo(text); });
  if (mAnswers.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected question: " << text.toStdString();
    // With nothing queued, the question is answered No.
    return false;
  }
  bool a = mAnswers.front();
  mAnswers.pop_front();
  return a;
}

std::optional<QColor> ScriptedResponder::ChooseColor(const QString& prompt, const QColor& initial) {
  mMessages << prompt;
  // The initial colour is kept even when no answer is queued.
  mColorPreset = initial;
  if (mColors.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected colour chooser";
    return std::nullopt;
  }
  auto c = mColors.front();
  mColors.pop_front();
  return c;
}

QString ScriptedResponder::SaveFile(const QString& title, const QString&) {
  mMessages << title;
  if (mSaveFiles.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected save dialog";
    return {};
  }
  QString f = mSaveFiles.front();
  mSaveFiles.pop_front();
  return f;
}

QString ScriptedResponder::OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) {
  const QString chosen = OpenFile(title, filters);
  // OpenFile clears the folder, so the folder is set only after that call.
  mLastFolder = folder;
  return chosen;
}

QString ScriptedResponder::OpenFile(const QString& title, const QStringList& filters) {
  mLastFilters = filters;
  mLastFolder.clear();
  mMessages << title;
  if (mFiles.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected file dialog";
    return {};
  }
  QString f = mFiles.front();
  mFiles.pop_front();
  return f;
}

std::optional<QString> ScriptedResponder::AskText(const QString& prompt, const QString&) {
  mMessages << prompt;
  if (mTexts.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected text prompt: " << prompt.toStdString();
    return std::nullopt;
  }
  // Read as a flag and a text: a copy of the optional text draws a false warning from the
  // optimising compiler (maybe used uninitialised).
  const bool answered = mTexts.front().has_value();
  const QString text = answered ? *mTexts.front() : QString();
  mTexts.pop_front();
  // A queued nullopt answers the prompt as cancelled.
  if (!answered) return std::nullopt;
  return text;
}

std::shared_ptr<fw::Graphics> ScriptedResponder::PrintDialog() {
  ++mPrintDialogs;
  if (mPrints.empty()) {
    if (!AllowUnexpected) ADD_FAILURE() << "Unexpected print dialog";
    return nullptr;
  }
  const PrintAnswer a = mPrints.front();
  mPrints.pop_front();
  switch (a.kind) {
    case PrintAnswer::Cancel:
      return nullptr;
    case PrintAnswer::Record: {
      // The recording is also kept in mPrintouts, so a test can still read it after the program
      // lets go of its pointer.
      std::shared_ptr<fw::Graphics> g = fw::Graphics::PageRecording(a.width, a.height);
      mPrintouts.push_back(g);
      return g;
    }
    case PrintAnswer::Pdf:
      return fw::PdfPage(a.path, a.width, a.height);
    case PrintAnswer::Printer: {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(a.path);
      // Width and height play no part here; the paper id alone sets the page size.
      printer->setPageSize(QPageSize(a.paper));
      return fw::PrinterPage(std::move(printer));
    }
  }
  return nullptr;
}

void HwTest::SetUp() {
  mHome = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(mHome->isValid());
  mOldHome = qgetenv("HOME");
  qputenv("HOME", mHome->path().toUtf8());
  qputenv("XDG_DATA_HOME", (mHome->path() + "/.local/share").toUtf8());
  qputenv("XDG_CONFIG_HOME", (mHome->path() + "/.config").toUtf8());
  // With test mode off, QStandardPaths follows the HOME and XDG variables just set.
  QStandardPaths::setTestModeEnabled(false);
  fw::App::Instance().ResetForTests();
  fw::SetDialogResponder(&mResponder);
}

void HwTest::TearDown() {
  fw::App::Instance().ResetForTests();
  // Events still queued are run while the responder is installed, so any write-failed message they
  // give is counted.
  Pump();
  CheckWriteFailedMessages();
  fw::SetDialogResponder(nullptr);
  qputenv("HOME", mOldHome);
}

// A write that failed without the test making it fail is a fault the student would have
// been told about, whatever else the test looked at.
void HwTest::CheckWriteFailedMessages() {
  const int expected = mResponder.WriteFailedMessagesExpected();
  const QStringList& shown = mResponder.WriteFailedMessagesShown();
  // With 2 writes expected and 3 messages shown, the test fails once, naming both counts.
  if (expected == 0) {
    for (const QString& text : shown)
      ADD_FAILURE() << "The program said a write failed, and the test did not make one fail: " << text.toStdString();
  } else if (shown.size() != expected) {
    // A failed write is told once: a doubled message, or one never shown, is a fault.
    ADD_FAILURE() << "The program showed " << shown.size() << " write-failed messages where the test made "
                  << expected << " writes fail";
  }
}

QString HwTest::Home() const { return mHome->path(); }

void HwTest::Pump(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    // At least one pass always runs, so Pump(0) still handles pending events once. Each pass
    // spends at most 10 ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (t.elapsed() < ms);
}
