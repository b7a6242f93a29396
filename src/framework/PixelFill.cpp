#include "framework/PixelFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPointF>
#include <QPainter>
#include <QRgba64>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fw {
namespace {

// x * a / 255 per channel of a premultiplied pixel, rounded as the painter rounds.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
  t &= 0x00ff00ff00ff00ffULL;
  return quint32(t) | quint32(t >> 24);
}

// Shares of a row of pixels: each pixel's own, and runs of whole pixels kept as their
// differences, so that a long run costs no more than a short one. The row is read as
// stretches of pixels of one share, between the pixels that anything touched.
struct RowCover {
  struct Stretch {
    int from, to;  // columns from .. to - 1, counted from first
    quint8 alpha;
  };
  std::vector<double> part, runs;
  std::vector<int> touched;
  int first = 0;
  void Touch(int i) {
    if (i < int(part.size())) touched.push_back(i);
  }
  // The stretches of the row's shares (as 0 to 255), and the row made empty again.
  void Read(std::vector<Stretch>& out) {
    out.clear();
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    const int n = int(part.size());
    const auto add = [&](int from, int to, double share) {
      const auto a = quint8(std::clamp(int(share * 256 + 0.5), 0, 255));
      if (!out.empty() && out.back().to == from && out.back().alpha == a) out.back().to = to;
      else out.push_back({from, to, a});
    };
    double run = 0;
    for (size_t k = 0; k < touched.size(); ++k) {
      const int t = touched[k], next = k + 1 < touched.size() ? touched[k + 1] : n;
      run += runs[size_t(t)];
      add(t, t + 1, part[size_t(t)] + run);
      if (t + 1 < next) add(t + 1, next, run);
      part[size_t(t)] = 0;
      runs[size_t(t)] = 0;
    }
    runs[size_t(n)] = 0;
    touched.clear();
  }
  // Adds, times weight, for every pixel column c the area between the column's left side
  // and an edge running straight from x = a to x = b over a height h, cut to the column:
  // the integral over the edge's height of min(max(x - c, 0), 1). A span's area in the
  // column is that of its right edge less that of its left edge.
  void AddEdge(double a, double b, double h, double weight) {
    if (a > b) std::swap(a, b);
    const int n = int(part.size());
    const double w = h * weight;
    // Columns wholly left of the edge count its whole height.
    const double whole = std::floor(a);
    const int k = int(std::clamp(whole - first, 0.0, double(n)));
    runs[0] += w;
    runs[size_t(k)] -= w;
    Touch(0);
    Touch(k);
    // Columns the edge crosses: the mean of min(max(x - c, 0), 1) over x from a to b.
    const auto antiderivative = [](double x, double c) {
      const double u = x - c;
      return u <= 0 ? 0.0 : u >= 1 ? u - 0.5 : u * u / 2;
    };
    for (double c = std::max(whole, double(first)); c <= b && c < first + n; ++c) {
      const double share = b == a ? std::clamp(a - c, 0.0, 1.0) : (antiderivative(b, c) - antiderivative(a, c)) / (b - a);
      part[size_t(int(c) - first)] += share * w;
      Touch(int(c) - first);
    }
  }
};

using RoundedBox = PixelTarget::RoundedBox;

// The corner of a rounded box as the painter fills it: a quarter ellipse drawn as one
// cubic curve, cut into chords by halving the curve until its control points lie within a
// quarter pixel of its chord (or nine times). Points from the upright side (0, ry) to the
// level side (rx, 0), measured from the corner of the box inwards.
std::vector<QPointF> CornerChords(double rx, double ry) {
  constexpr double kKappa = 0.5522847498;
  constexpr double kThreshold = 0.25;
  struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
  };
  std::vector<QPointF> points = {QPointF(0, ry)};
  Cubic stack[10];
  int levels[10];
  stack[0] = {0, ry, 0, ry - kKappa * ry, rx - kKappa * rx, 0, rx, 0};
  levels[0] = 9;
  int top = 0;
  while (top >= 0) {
    Cubic& b = stack[top];
    const double dx = b.x4 - b.x1, dy = b.y4 - b.y1;
    double l = std::abs(dx) + std::abs(dy), d;
    if (l > 1) {
      d = std::abs(dx * (b.y1 - b.y2) - dy * (b.x1 - b.x2)) + std::abs(dx * (b.y1 - b.y3) - dy * (b.x1 - b.x3));
    } else {
      d = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) + std::abs(b.y1 - b.y3);
      l = 1;
    }
    if (d < kThreshold * l || levels[top] == 0) {
      points.emplace_back(b.x4, b.y4);
      --top;
      continue;
    }
    // Halved at its middle; the first half goes on top of the stack.
    const double mx12 = (b.x1 + b.x2) / 2, my12 = (b.y1 + b.y2) / 2, mx23 = (b.x2 + b.x3) / 2, my23 = (b.y2 + b.y3) / 2;
    const double mx34 = (b.x3 + b.x4) / 2, my34 = (b.y3 + b.y4) / 2;
    const double ax = (mx12 + mx23) / 2, ay = (my12 + my23) / 2, bx = (mx23 + mx34) / 2, by = (my23 + my34) / 2;
    const double cx = (ax + bx) / 2, cy = (ay + by) / 2;
    const Cubic first{b.x1, b.y1, mx12, my12, ax, ay, cx, cy}, second{cx, cy, bx, by, mx34, my34, b.x4, b.y4};
    const int level = --levels[top];
    stack[top] = second;
    stack[top + 1] = first;
    levels[top + 1] = level;
    ++top;
  }
  return points;
}

// How far in from the box's side the corner's chords run at depth d below the box's top
// (0 <= d <= ry): the chords fall from (0, ry) to (rx, 0).
double Inset(const std::vector<QPointF>& chords, double d) {
  for (size_t i = 1; i < chords.size(); ++i) {
    const QPointF a = chords[i - 1], b = chords[i];
    if (d >= b.y() && d <= a.y()) return a.y() == b.y() ? a.x() : a.x() + (b.x() - a.x()) * (a.y() - d) / (a.y() - b.y());
  }
  return 0;
}

// Adds times sign the share of each pixel of row y that box covers: exactly, between
// every two heights where the box's sides change course (its top and bottom, the ends of
// its straight sides and of each corner chord) its sides run straight.
void AddRow(RowCover& cover, int y, const RoundedBox& box, const std::vector<QPointF>& chords, double sign) {
  const double top = std::max(double(y), box.top), bottom = std::min(double(y + 1), box.bottom);
  if (!(top < bottom)) return;
  const double upper = box.top + box.ry, lower = box.bottom - box.ry;  // where the sides run straight
  double marks[64];
  int count = 0;
  marks[count++] = top;
  marks[count++] = bottom;
  const auto mark = [&](double m) {
    if (m > top && m < bottom && count < 64) marks[count++] = m;
  };
  mark(upper);
  mark(lower);
  for (const QPointF& c : chords) {
    mark(box.top + c.y());
    mark(box.bottom - c.y());
  }
  std::sort(marks, marks + count);
  const auto inset = [&](double yy) {
    if (yy < upper) return Inset(chords, yy - box.top);
    if (yy > lower) return Inset(chords, box.bottom - yy);
    return 0.0;
  };
  for (int i = 1; i < count; ++i) {
    const double ya = marks[i - 1], yb = marks[i], h = yb - ya;
    if (!(h > 0)) continue;
    const double ia = inset(ya), ib = inset(yb);
    cover.AddEdge(box.right - ia, box.right - ib, h, sign);
    cover.AddEdge(box.left + ia, box.left + ib, h, -sign);
  }
}

}  // namespace

std::optional<PixelTarget> PixelTarget::Of(const QPainter& p) {
  if (!p.isActive() || !p.device() || p.device()->devType() != QInternal::Image) return std::nullopt;
  const QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !engine->systemClip().isEmpty()) return std::nullopt;
  if (p.hasClipping() || p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
    return std::nullopt;
  if (!p.deviceTransform().isIdentity()) return std::nullopt;
  const auto* image = static_cast<const QImage*>(p.device());
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
    return std::nullopt;
  if (image->devicePixelRatio() != 1.0) return std::nullopt;
  // The painter writes into the memory it took when it began; reading it without a
  // detach gives that same memory.
  return PixelTarget(const_cast<uchar*>(image->constBits()), image->bytesPerLine(), image->width(), image->height());
}

void PixelTarget::FillBox(int left, int top, int right, int bottom, const QColor& colour) const {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, mWidth - 1);
  bottom = std::min(bottom, mHeight - 1);
  if (left > right || top > bottom) return;
  // The painter blends a colour at 16 bits a channel, premultiplied, brought to 8.
  const quint32 c = qPremultiply(colour.rgba64()).toArgb32();
  const quint32 alpha = qAlpha(c);
  if (alpha == 0) return;
  const int n = right - left + 1;
  for (int y = top; y <= bottom; ++y) {
    auto* row = reinterpret_cast<quint32*>(mBits + y * mStride) + left;
    if (alpha == 255) {
      std::fill(row, row + n, c);
    } else {
      const quint32 keep = 255 - alpha;
      for (int i = 0; i < n; ++i) row[i] = c + ByteMul(row[i], keep);
    }
  }
}

}  // namespace fw

namespace fw {

bool PixelTarget::FillRounded(RoundedBox box, const RoundedBox* holeIn, const QColor& colour) const {
  // Corners cut to half the box, and none when either is 0, as the painter's are.
  const auto cut = [](RoundedBox& b) {
    b.rx = std::min(b.rx, (b.right - b.left) / 2);
    b.ry = std::min(b.ry, (b.bottom - b.top) / 2);
    if (!(b.rx > 0 && b.ry > 0)) b.rx = b.ry = 0;
  };
  cut(box);
  RoundedBox holeBox = holeIn ? *holeIn : RoundedBox{};
  cut(holeBox);
  const RoundedBox* hole = holeIn ? &holeBox : nullptr;
  constexpr double kNear = 1e8;  // beyond this the painter's own fill keeps its precision
  for (const RoundedBox* b : {static_cast<const RoundedBox*>(&box), hole}) {
    if (b && !(std::max({std::abs(b->left), std::abs(b->top), std::abs(b->right), std::abs(b->bottom), b->rx, b->ry}) <
               kNear))
      return false;
  }
  const quint32 c = qPremultiply(colour.rgba64()).toArgb32();
  if (qAlpha(c) == 0 || !(box.left < box.right) || !(box.top < box.bottom)) return true;
  const int first = std::max(0, int(std::floor(box.left)));
  const int last = std::min(mWidth - 1, int(std::ceil(box.right)) - 1);
  const int top = std::max(0, int(std::floor(box.top)));
  const int bottom = std::min(mHeight - 1, int(std::ceil(box.bottom)) - 1);
  if (first > last || top > bottom) return true;
  const std::vector<QPointF> boxChords = CornerChords(box.rx, box.ry);
  const std::vector<QPointF> holeChords = hole ? CornerChords(hole->rx, hole->ry) : std::vector<QPointF>();
  RowCover cover;
  cover.first = first;
  cover.part.resize(size_t(last - first + 1));
  cover.runs.resize(cover.part.size() + 1);
  std::vector<RowCover::Stretch> stretches;
  // Rows that the box covers from its top to its bottom where its sides run straight, and
  // that the hole covers the same way or not at all, share one row of shares.
  const auto straight = [](const RoundedBox& b, int y) { return y >= b.top + b.ry && y + 1 <= b.bottom - b.ry; };
  int lastKind = 0;
  for (int y = top; y <= bottom; ++y) {
    int kind = 0;
    if (straight(box, y)) {
      if (!hole || hole->bottom <= y || hole->top >= y + 1) kind = 1;
      else if (straight(*hole, y)) kind = 2;
    }
    if (kind == 0 || kind != lastKind) {
      AddRow(cover, y, box, boxChords, 1);
      if (hole) AddRow(cover, y, *hole, holeChords, -1);
      cover.Read(stretches);
    }
    lastKind = kind;
    auto* row = reinterpret_cast<quint32*>(mBits + y * mStride) + first;
    // Each stretch: not painted, one colour written, or each pixel blended.
    for (const RowCover::Stretch& s : stretches) {
      if (s.alpha == 0) continue;
      const quint32 src = s.alpha == 255 ? c : ByteMul(c, s.alpha);
      if (qAlpha(src) == 255) std::fill(row + s.from, row + s.to, src);
      else
        for (int k = s.from; k < s.to; ++k) row[k] = src + ByteMul(row[k], 255 - qAlpha(src));
    }
  }
  return true;
}

}  // namespace fw
