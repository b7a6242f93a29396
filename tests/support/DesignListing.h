#pragma once
// The expected control listings of the windows (fixtures/<window>.design.tsv): one row a
// control in creation order, and the checks of a created control against its row.

#include <QString>
#include <QStringList>
#include <vector>

namespace fw {
class Control;
class Window;
}

namespace hwtest {

struct ExpectedControl {
  QString name, type, container;
  int left = 0, top = 0, width = 0, height = 0;
  QString text;
  bool shown = true, enabled = true;
  double textSize = 0;
  QStringList events;
};

// Reads a listing from the fixtures folder (e.g. "frmMain.design.tsv"); a malformed line
// is a test failure and is passed over. Events are sorted.
std::vector<ExpectedControl> ReadListing(const QString& fileName);

// Kinds whose text size the resizing base records and sets; a design size of 0 is
// recorded as 13, so that is what the opening leaves.
bool CarriesTextSize(const QString& type);

// Checks a created control against its row: name, kind, the wired events given (sorted),
// and for all but timers its container, geometry and states, the text size given and,
// where compareText is set, its text. Fails fatally when a non-timer is no RectControl.
void ExpectAsListed(fw::Control* c, const ExpectedControl& e, const QStringList& wired, double textSize,
                    bool compareText);

// Walks a window's control list against a listing: every control in creation order with
// its kind, container, geometry, text, states and wired events; text-bearing controls of
// the design's default size carry the 13 points the opening's rescaling pass records.
void ExpectWindowListing(fw::Window& w, const std::vector<ExpectedControl>& expected);

}  // namespace hwtest
