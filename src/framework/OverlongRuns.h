#pragma once
// The runs of a text area's text too long to wrap at words, kept up to date change by
// change: a change reads only the runs it touches, never the whole text again.

#include <utility>
#include <vector>

class QTextDocument;

namespace fw {

class OverlongRuns {
 public:
  // A run of more characters than this with no place to break a line (blanks that do not
  // break count as letters) is overlong.
  static constexpr int kLongest = 2048;

  // Takes a change of the document's characters as the document reports it: what was at
  // [position, position + removed) is now [position, position + added).
  void Changed(const QTextDocument* doc, int position, int removed, int added);
  // Whether the text now holds an overlong run.
  bool Any() const { return !mRuns.empty(); }
  // The characters read by all changes so far, for tests.
  static inline long long charsRead = 0;

 private:
  // The overlong runs as [start, end), in order.
  std::vector<std::pair<int, int>> mRuns;
};

}  // namespace fw
