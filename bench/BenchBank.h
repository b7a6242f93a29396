#pragma once
// What the benchmarks share: a generated study database of 20,000 questions over 40
// chapters, and a headless application with a temporary home.

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "framework/Dialogs.h"

class frmContents;

namespace bench {

inline constexpr int kQuestions = 20000;
inline constexpr int kChapters = 40;

struct BankShape {
  // Every tenth question marked wrong and in the question memory, every third answered
  // correctly; otherwise no question is answered.
  bool answered = false;
  // Rows in Chapters for the first this many chapters, with no study time.
  int chapterRows = 0;
  // SQL run after the questions, in the same transaction.
  const char* extraSql = "";
};

// Writes the schema, the default rows and the generated bank to a new database file;
// false when the file cannot be made or a statement fails.
bool WriteBank(const QString& path, const BankShape& shape = {});

// Writes the bank where the program looks for it: home/Documents/"Larkspoint Data"/
// "KT9D.rsd". False on failure.
bool LayBankInHome(const QString& home, const BankShape& shape = {});

// The offscreen application under a temporary HOME, made before the application object.
class BenchApp {
 public:
  BenchApp(int& argc, char** argv);
  QString Home() const { return mHome.path(); }

 private:
  QTemporaryDir mHome;
  std::unique_ptr<QApplication> mApp;
};

// Runs the benchmarks the command line chose; the exit code.
int RunBenchmarks(int& argc, char** argv);
// The same over a bank of the given shape in a temporary home, with the statements of
// every connection traced and the layer's toolkit started.
int RunOnBank(int& argc, char** argv, const BankShape& shape);
// The same with message boxes answered at once (questions with Yes) and speech recorded
// instead of spoken, for benchmarks that drive the windows.
int RunQuietBenchmarks(int& argc, char** argv);
// The same with the dialogs answered by the responder given.
int RunBenchmarksAnswering(int& argc, char** argv, fw::DialogResponder& dialogs);
// Over a bank of the given shape, traced, with the toolkit started and the dialogs and
// speech quiet, for benchmarks that drive the windows.
int RunQuietOnBank(int& argc, char** argv, const BankShape& shape);

// Runs f as the application's event handling runs a handler.
void Dispatched(const std::function<void()>& f);

// Message boxes answered at once, questions with Yes, and nothing chosen in the other
// dialogs.
class QuietDialogs : public fw::DialogResponder {
 public:
  void MsgBox(const QString&) override {}
  bool AskYesNo(const QString&) override { return true; }
  std::optional<QColor> ChooseColor(const QString&, const QColor&) override { return std::nullopt; }
  QString OpenFile(const QString&, const QStringList&) override { return {}; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
};

// The contents window with a chapter chosen (and the level code, when one is given), as
// the student leaves it before a level button; run inside a handler.
frmContents& ChooseChapter(const QString& chapter, const QString& level = {});

}  // namespace bench
