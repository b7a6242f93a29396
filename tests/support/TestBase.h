#pragma once
// The base of the tests that drive windows: a temporary HOME per test, a clean
// application state, and a scripted dialog responder that records every text.

#include <gtest/gtest.h>

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Dialogs.h"
#include "framework/Graphics.h"

// How the next print dialog is answered: cancelled, a recorded page of a chosen size in
// points, a PDF file of that size, or a printer's page on a paper (a PDF printer set up
// as the print dialog leaves it).
struct PrintAnswer {
  enum Kind { Cancel, Record, Pdf, Printer } kind = Cancel;
  int width = 612;
  int height = 792;
  QString path;
  QPageSize::PageSizeId paper = QPageSize::Letter;

  static PrintAnswer Cancelled() { return {}; }
  static PrintAnswer Recorded(int w = 612, int h = 792) { return {Record, w, h, {}}; }
  static PrintAnswer ToPdf(const QString& path, int w = 612, int h = 792) { return {Pdf, w, h, path}; }
  static PrintAnswer ToPrinter(const QString& path, QPageSize::PageSizeId paper) {
    return {Printer, 0, 0, path, paper};
  }
};

class ScriptedResponder : public fw::DialogResponder {
 public:
  // Every text shown by a message box or question, in order.
  const QStringList& Messages() const { return mMessages; }
  void ClearMessages() {
    mMessages.clear();
    mShown.clear();
  }
  // Answers for the next questions (Yes = true); a question with no answer queued fails.
  void AnswerNext(bool yes) { mAnswers.push_back(yes); }
  // Colour, file and text answers.
  void NextColor(std::optional<QColor> c) { mColors.push_back(c); }
  void NextFile(const QString& path) { mFiles.push_back(path); }
  void NextText(std::optional<QString> t) { mTexts.push_back(t); }
  // Answers for the next print dialogs; a print dialog with no answer queued fails.
  void NextPrint(const PrintAnswer& a) { mPrints.push_back(a); }
  int PrintDialogsShown() const { return mPrintDialogs; }
  // The colour the last colour chooser opened on.
  QColor LastColorPreset() const { return mColorPreset; }
  // The recorded printouts, in order of their dialogs.
  const std::vector<std::shared_ptr<fw::Graphics>>& Printouts() const { return mPrintouts; }
  // The last recorded printout (nullptr when none).
  fw::Graphics* LastPrintout() const { return mPrintouts.empty() ? nullptr : mPrintouts.back().get(); }
  // The path a save dialog answers ("" = cancelled).
  void NextSaveFile(const QString& path) { mSaveFiles.push_back(path); }
  // Work to do while a message box is open (a nested event loop in the real program).
  void WhileMsgBoxOpen(std::function<void()> f) { mWhileOpen = std::move(f); }
  bool AllowUnexpected = false;
  // Message boxes and questions are also shown by the real dialogs, and what their text
  // label shows a person is kept, in order (the scripted answers still decide).
  bool ShowRealDialogs = false;
  const QStringList& ShownByRealDialogs() const { return mShown; }
  // The test makes `count` more writes fail on purpose and expects the student to be told
  // once for each: a message more or less fails the test.
  void ExpectWriteFailedMessage(int count = 1) { mWriteFailedExpected += count; }
  int WriteFailedMessagesExpected() const { return mWriteFailedExpected; }
  // Every write-failed message shown, kept when the test clears the others.
  const QStringList& WriteFailedMessagesShown() const { return mWriteFailedShown; }

  void MsgBox(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial) override;
  QString OpenFile(const QString& title, const QStringList& filters) override;
  QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) override;
  // The filters and start folder of the last file dialog.
  QStringList LastFileFilters() const { return mLastFilters; }
  QString LastFileFolder() const { return mLastFolder; }
  std::optional<QString> AskText(const QString& prompt, const QString& initial) override;
  std::shared_ptr<fw::Graphics> PrintDialog() override;
  QString SaveFile(const QString& title, const QString& suggestedName) override;

 private:
  std::deque<PrintAnswer> mPrints;
  std::vector<std::shared_ptr<fw::Graphics>> mPrintouts;
  int mPrintDialogs = 0;
  QColor mColorPreset;
  QStringList mMessages;
  QStringList mShown;
  std::deque<bool> mAnswers;
  std::deque<std::optional<QColor>> mColors;
  std::deque<QString> mFiles;
  QStringList mLastFilters;
  QString mLastFolder;
  std::deque<QString> mSaveFiles;
  std::deque<std::optional<QString>> mTexts;
  std::function<void()> mWhileOpen;
  int mWriteFailedExpected = 0;
  QStringList mWriteFailedShown;
};

// Whether a message is the one every failed write gives (its first line; the engine's
// reason follows).
inline bool IsWriteFailedMessage(const QString& text) {
  return text.startsWith(QStringLiteral("The database could not save this change, so nothing of it was stored."));
}

class HwTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedResponder& responder() { return mResponder; }
  // Fails the test for each write-failed message shown while it did not expect one (run
  // by TearDown).
  void CheckWriteFailedMessages();
  // The temporary home of this test.
  QString Home() const;
  // Lets the event loop run for a while (timers, paints).
  static void Pump(int ms = 0);

 private:
  std::unique_ptr<QTemporaryDir> mHome;
  QByteArray mOldHome;
  ScriptedResponder mResponder;
};
