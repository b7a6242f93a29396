#pragma once
// Comparing pictures channel by channel, for tests that hold a drawing to the painter's
// own or a panel's edge to its surroundings within a few levels.

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace hwtest {

// The largest difference of any colour channel of two colours.
inline int ChannelDifference(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The largest difference of any colour channel of any pixel of two pictures of one size.
inline int WorstChannel(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) worst = std::max(worst, ChannelDifference(a.pixelColor(x, y), b.pixelColor(x, y)));
  return worst;
}

}  // namespace hwtest
