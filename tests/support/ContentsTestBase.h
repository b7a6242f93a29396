#pragma once
// Base of the contents window's tests: the fixture bank laid where the program looks for
// it, changed by a test's own SQL, and the window opened on it.

#include <QString>
#include <vector>

#include "TestBase.h"

class frmContents;

class ContentsTestBase : public HwTest {
 protected:
  // Lays the fixture bank (its path in mPath), runs sql on it when given, and opens the
  // contents window.
  frmContents& Open(const QString& sql = {});
  // The same as a fixture's set-up: each step must succeed; the window in w, and the
  // dialog texts of the opening cleared.
  void OpenForEachTest(const QString& sql);
  // Chooses a chapter's row in the window's list; a missing row is a failure.
  static void Choose(frmContents& w, const QString& chapter);
  // A number from the bank, read on a connection of its own (-1 on failure).
  int Count(const QString& sql, const std::vector<QString>& params = {}) const;

  QString mPath;
  frmContents* w = nullptr;
};
