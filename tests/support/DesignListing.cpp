/*
 * Reads the tab-separated expected control listings from the fixtures folder and checks a window's
 * controls against them in creation order. ReadListing turns each line into an ExpectedControl.
 * ExpectWindowListing sorts each control's wired events, picks the text size to expect and whether
 * text is compared, and hands each pair to ExpectAsListed.
 */
#include "DesignListing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "framework/Controls.h"
#include "framework/Window.h"

namespace hwtest {

std::vector<ExpectedControl> ReadListing(const QString& fileName) {
  std::vector<ExpectedControl> rows;
  QFile f(QStringLiteral(HW_TEST_FIXTURES) + "/" + fileName);
  // A file that cannot be opened gives an empty listing, which ExpectWindowListing then fails on
  // unless the window has no controls.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList c = line.split('\t');
    // The twelve columns are name, kind, container, left, top, width, height, text, shown,
    // enabled, text size and space-separated events; a line with any other count is reported and
    // dropped.
    if (c.size() != 12) {
      ADD_FAILURE() << "malformed listing line: " << line.toStdString();
      continue;
    }
    ExpectedControl e;
    e.name = c[0];
    e.type = c[1];
    e.container = c[2];
    e.left = c[3].toInt();
    e.top = c[4].toInt();
    e.width = c[5].toInt();
    e.height = c[6].toInt();
    e.text = c[7];
    // Only the exact text 1 reads as true; an empty or any other field reads as false.
    e.shown = c[8] == "1";
    e.enabled = c[9] == "1";
    e.textSize = c[10].toDouble();
    e.events = c[11].split(' ', Qt::SkipEmptyParts);
    // Sorted so that comparing with the sorted wired events ignores their order.
    e.events.sort();
    rows.push_back(e);
  }
  return rows;
}

bool CarriesTextSize(const QString& type) {
  static const QStringList others = {"Canvas", "ElasticCanvas", "Rectangle", "ProgressBar",
                                     "PopupArrow", "MoviePlayer", "ImageWell", "Line", "Timer"};
  return !others.contains(type);
}

void ExpectAsListed(fw::Control* c, const ExpectedControl& e, const QStringList& wired, double textSize,
                    bool compareText) {
  EXPECT_EQ(c->Name(), e.name);
  EXPECT_EQ(c->ClassName(), e.type);
  EXPECT_EQ(wired, e.events);

  auto* r = dynamic_cast<fw::RectControl*>(c);
  // A timer must not be a RectControl and has no geometry or states, so its check ends here.
  if (e.type == "Timer") {
    EXPECT_EQ(r, nullptr);
    return;
  }
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Parent() ? r->Parent()->Name() : QString(), e.container);
  EXPECT_EQ(r->Left(), e.left);
  EXPECT_EQ(r->Top(), e.top);
  EXPECT_EQ(r->Width(), e.width);
  EXPECT_EQ(r->Height(), e.height);
  EXPECT_EQ(r->Visible(), e.shown);
  EXPECT_EQ(r->Enabled(), e.enabled);
  EXPECT_DOUBLE_EQ(r->TextSize(), textSize);
  if (compareText) {
    EXPECT_EQ(r->Text(), e.text);
  }
}

void ExpectWindowListing(fw::Window& w, const std::vector<ExpectedControl>& expected) {
  // Fatal on a count mismatch, so indexing `expected` below stays in range.
  ASSERT_EQ(w.ControlCount(), int(expected.size()));
  for (int i = 0; i < w.ControlCount(); ++i) {
    const ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE("control " + std::to_string(i) + " " + e.name.toStdString());
    QStringList wired = c->WiredEvents();
    wired.sort();
    const bool scaled = CarriesTextSize(e.type);
    // A list's or popup's Text is its selected row, not a design text.
    ExpectAsListed(c, e, wired, scaled && e.textSize == 0 ? 13 : e.textSize,
                   e.type != "Listbox" && e.type != "PopupMenu");
    // ASSERT_NE in ExpectAsListed returns only from that call, so its fatal failure is caught here
    // to end the walk.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace hwtest
