#pragma once
// The base of the tests that drive windows: a temporary HOME per test, a clean
// application state, and a scripted dialog responder that records every text.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

#include "framework/Dialogs.h"

class ScriptedResponder : public fw::DialogResponder {
 public:
  // Every text shown by a message box or question, in order.
  const QStringList& Messages() const { return mMessages; }
  void ClearMessages() { mMessages.clear(); }
  // Answers for the next questions (Yes = true); a question with no answer queued fails.
  void AnswerNext(bool yes) { mAnswers.push_back(yes); }
  // Colour, file and text answers.
  void NextColor(std::optional<QColor> c) { mColors.push_back(c); }
  void NextFile(const QString& path) { mFiles.push_back(path); }
  void NextText(std::optional<QString> t) { mTexts.push_back(t); }
  // Work to do while a message box is open (a nested event loop in the real program).
  void WhileMsgBoxOpen(std::function<void()> f) { mWhileOpen = std::move(f); }
  bool AllowUnexpected = false;

  void MsgBox(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  std::optional<QColor> ChooseColor(const QString& prompt, const QColor& initial) override;
  QString OpenFile(const QString& title, const QStringList& filters) override;
  QString OpenFileIn(const QString& title, const QStringList& filters, const QString& folder) override;
  // The filters and start folder of the last file dialog.
  QStringList LastFileFilters() const { return mLastFilters; }
  QString LastFileFolder() const { return mLastFolder; }
  std::optional<QString> AskText(const QString& prompt, const QString& initial) override;

 private:
  QStringList mMessages;
  std::deque<bool> mAnswers;
  std::deque<std::optional<QColor>> mColors;
  std::deque<QString> mFiles;
  QStringList mLastFilters;
  QString mLastFolder;
  std::deque<std::optional<QString>> mTexts;
  std::function<void()> mWhileOpen;
};

class HwTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedResponder& responder() { return mResponder; }
  // The temporary home of this test.
  QString Home() const;
  // Lets the event loop run for a while (timers, paints).
  static void Pump(int ms = 0);

 private:
  std::unique_ptr<QTemporaryDir> mHome;
  QByteArray mOldHome;
  ScriptedResponder mResponder;
};
