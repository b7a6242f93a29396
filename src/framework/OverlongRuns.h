#pragma once
// The runs of a text area's text too long to wrap at words, kept up to date change by
// change: a change reads only the words around it (LineBreaks.h: from the settled break
// before it to the one after it), never the whole text again.
//
// The changes come from the document's contentsChange signal, which a QTextDocument
// sends only once it has a layout (a text edit's document has one; a bare document gets
// one when its documentLayout() is first asked for). Changed reads the document's
// characters, so it is called from that signal, before anything else changes the text:
// the positions it is given are then those of the text it reads, and reading there lays
// no line out.

#include <utility>
#include <vector>

class QTextDocument;

namespace fw {

class OverlongRuns {
 public:
  // A word (LineBreaks.h: from one place a line may break to the next) of more characters
  // than this is overlong.
  static constexpr int kLongest = 2048;

  // Takes a change of the document's characters as the document reports it: what was at
  // [position, position + removed) is now [position, position + added).
  void Changed(const QTextDocument* doc, int position, int removed, int added);
  // Whether the text now holds an overlong run.
  bool Any() const { return !mRuns.empty(); }
  // The overlong runs as [start, end), in order.
  const std::vector<std::pair<int, int>>& Runs() const { return mRuns; }

 private:
  // Moves the end of the overlong run a change lies in when the change is letters typed
  // or deleted that leave every place to break where it was; false when it is not.
  bool ResizeRun(const QTextDocument* doc, int position, int removed, int added, int length);
  std::vector<std::pair<int, int>> mRuns;
};

}  // namespace fw
