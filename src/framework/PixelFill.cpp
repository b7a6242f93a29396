#include "framework/PixelFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPointF>
#include <QPainter>
#include <QRgba64>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace fw {
namespace {

// x * a / 255 per channel of a premultiplied pixel, rounded as the painter rounds.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
  t &= 0x00ff00ff00ff00ffULL;
  return quint32(t) | quint32(t >> 24);
}

#if defined(__SSE2__)
// Eight 16-bit channels each times keep / 255 (keep in every lane), rounded as ByteMul
// rounds.
inline __m128i Scaled(__m128i v, __m128i keep) {
  v = _mm_mullo_epi16(v, keep);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), _mm_set1_epi16(0x80)), 8);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time where the processor has the instructions for it; n is a
// multiple of 8.
__attribute__((target("avx2"))) void BlendEights(quint32* p, int n, quint32 src, quint32 keep) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i k = _mm256_set1_epi16(short(keep));
  const __m256i half = _mm256_set1_epi16(0x80);
  const __m256i s = _mm256_set1_epi32(int(src));
  for (int i = 0; i < n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    // Unpacking and packing work within each half of the register alike, so the pixels
    // come back where they were.
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k);
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k);
    lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), half), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), half), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_add_epi8(_mm256_packus_epi16(lo, hi), s));
  }
}
// Asked when the program starts; the processor's features are read first, as this may run
// before the run-time library would read them.
const bool kEights = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

// Blends the premultiplied colour src over n pixels: each becomes src plus the pixel
// times what src leaves through, per channel as ByteMul rounds (four or eight pixels at
// a time where the processor has the instructions for it; the sums carry into no
// neighbour).
inline void BlendRun(quint32* p, int n, quint32 src) {
  const quint32 keep = 255 - qAlpha(src);
  if (n < 4) {
    for (int i = 0; i < n; ++i) p[i] = keep == 0 ? src : src + ByteMul(p[i], keep);
    return;
  }
  if (keep == 0) {
    std::fill(p, p + n, src);
    return;
  }
  int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (kEights && n >= 8) {
    i = n & ~7;
    BlendEights(p, i, src, keep);
  }
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(short(keep));
  const __m128i s = _mm_set1_epi32(int(src));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i scaled = _mm_packus_epi16(Scaled(_mm_unpacklo_epi8(d, zero), k), Scaled(_mm_unpackhi_epi8(d, zero), k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_add_epi8(scaled, s));
  }
#endif
  for (; i < n; ++i) p[i] = src + ByteMul(p[i], keep);
}

// Shares of a row of pixels: each pixel's own, and runs of whole pixels kept as their
// differences, so that a long run costs no more than a short one. The row is read as
// stretches of pixels of one colour, between the pixels that anything touched. Its
// buffers are kept by the thread from fill to fill and are all 0 between rows (reading a
// row clears what it touched), so a fill neither allocates nor clears them again.
struct RowCover {
  struct Stretch {
    int from, to;  // columns from .. to - 1, counted from first
    quint8 alpha;  // the share, 1 to 255
  };
  std::vector<double> part, runs;
  std::vector<int> touched;
  int first = 0;
  int n = 0;  // columns in use
  // Columns first .. first + count - 1 in use, all shares 0.
  void Begin(int from, int count) {
    first = from;
    n = count;
    if (part.size() < size_t(count)) part.resize(size_t(count), 0.0);
    if (runs.size() < size_t(count) + 1) runs.resize(size_t(count) + 1, 0.0);
    touched.clear();
  }
  void Touch(int i) {
    if (i < n) touched.push_back(i);
  }
  // The stretches of the row's shares that show (a share rounded to 0 of 255 does not),
  // and the row made empty again.
  void Read(std::vector<Stretch>& out) {
    out.clear();
    int lastTo = -1, lastAlpha = -1;
    const auto add = [&](int from, int to, double share) {
      const int a = std::clamp(int(share * 256 + 0.5), 0, 255);
      if (lastTo == from && lastAlpha == a) {
        if (a != 0) out.back().to = to;
      } else if (a != 0) {
        out.push_back({from, to, quint8(a)});
      }
      lastTo = to;
      lastAlpha = a;
    };
    double run = 0;
    if (size_t(n) <= 4 * touched.size()) {
      // A short row: every column in turn (an untouched column's share is the run's).
      for (int t = 0; t < n; ++t) {
        run += runs[size_t(t)];
        add(t, t + 1, part[size_t(t)] + run);
        part[size_t(t)] = 0;
        runs[size_t(t)] = 0;
      }
      runs[size_t(n)] = 0;
      touched.clear();
      return;
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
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

// The chords of a corner of (rx, ry), kept by the thread for the corner sizes it filled
// last, in slots chosen by the sizes (a chart's shadows and bars share a few dozen); the
// chords at keep stay as they are.
const std::vector<QPointF>& KnownCornerChords(double rx, double ry, const std::vector<QPointF>* keep = nullptr) {
  struct Known {
    double rx = -1, ry = -1;
    std::vector<QPointF> chords;
  };
  constexpr size_t kSlots = 64;
  thread_local Known known[kSlots + 1];
  const size_t slot = (std::hash<double>()(rx) * 31 + std::hash<double>()(ry)) % kSlots;
  Known& k = &known[slot].chords == keep ? known[kSlots] : known[slot];
  if (k.rx != rx || k.ry != ry) {
    k.chords = CornerChords(rx, ry);
    k.rx = rx;
    k.ry = ry;
  }
  return k.chords;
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

// The buffers a thread fills rows with: shares of a row, its stretches, and the
// stretches' colours.
RowCover& ThreadCover() {
  thread_local RowCover cover;
  return cover;
}
std::vector<RowCover::Stretch>& ThreadShares() {
  thread_local std::vector<RowCover::Stretch> shares;
  return shares;
}
struct Span {
  int from, to;
  quint32 colour;  // premultiplied
};
std::vector<Span>& ThreadSpans() {
  thread_local std::vector<Span> spans;
  return spans;
}

// Blends the spans (columns counted from first) into rows y .. end - 1, a span at a time
// down the rows.
void BlendDown(uchar* bits, qsizetype stride, const std::vector<Span>& spans, int first, int y, int end) {
  for (const Span& s : spans) {
    uchar* at = bits + y * stride + 4 * qsizetype(first + s.from);
    const int n = s.to - s.from;
#if defined(__SSE2__)
    const quint32 keep = 255 - qAlpha(s.colour);
    if (n <= 2 && keep != 0) {
      // One or two pixels a row, blended together as ByteMul blends each.
      const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(keep));
      const __m128i colour = _mm_set1_epi32(int(s.colour));
      const auto blend = [&](__m128i d) {
        return _mm_add_epi8(_mm_packus_epi16(Scaled(_mm_unpacklo_epi8(d, zero), k), zero), colour);
      };
      if (n == 2) {
        for (int r = y; r < end; ++r, at += stride)
          _mm_storel_epi64(reinterpret_cast<__m128i*>(at), blend(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at))));
      } else {
        for (int r = y; r < end; ++r, at += stride) {
          auto* px = reinterpret_cast<quint32*>(at);
          *px = quint32(_mm_cvtsi128_si32(blend(_mm_cvtsi32_si128(int(*px)))));
        }
      }
      continue;
    }
#endif
    for (int r = y; r < end; ++r, at += stride) BlendRun(reinterpret_cast<quint32*>(at), n, s.colour);
  }
}

// A row's shares worked out before, kept by the thread in slots chosen by the row's
// shape: the boxes as moved to the row, and the columns in use.
struct RowKey {
  double v[15];
  bool operator==(const RowKey& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
};
struct KnownRowSlot {
  RowKey key{};
  bool used = false;
  std::vector<RowCover::Stretch> shares;
};
constexpr size_t kRowSlots = 2048;
KnownRowSlot& RowSlot(const RowKey& key) {
  thread_local std::vector<KnownRowSlot> known(kRowSlots);
  quint64 h = 1469598103934665603ULL;
  for (const double d : key.v) {
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    h = (h ^ bits) * 1099511628211ULL;
    h ^= h >> 29;
  }
  return known[size_t(h % kRowSlots)];
}
const std::vector<RowCover::Stretch>* KnownRow(const RowKey& key) {
  const KnownRowSlot& slot = RowSlot(key);
  return slot.used && slot.key == key ? &slot.shares : nullptr;
}
void KeepRow(const RowKey& key, const std::vector<RowCover::Stretch>& shares) {
  KnownRowSlot& slot = RowSlot(key);
  slot.key = key;
  slot.used = true;
  slot.shares = shares;
}

thread_local PixelScope* tScope = nullptr;

}  // namespace

PixelScope::PixelScope(const QPainter& p, bool none)
    : mPainter(&p), mTarget(none ? std::nullopt : PixelTarget::Of(p)), mOuter(tScope) {
  tScope = this;
}

PixelScope::~PixelScope() { tScope = mOuter; }

std::optional<PixelTarget> PixelTarget::Of(const QPainter& p) {
  for (const PixelScope* s = tScope; s; s = s->mOuter)
    if (s->mPainter == &p) return s->mTarget;
  return Ask(p);
}

std::optional<PixelTarget> PixelTarget::Ask(const QPainter& p) {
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
  for (int y = top; y <= bottom; ++y) BlendRun(reinterpret_cast<quint32*>(mBits + y * mStride) + left, n, c);
}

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
  const std::vector<QPointF>& boxChords = KnownCornerChords(box.rx, box.ry);
  const std::vector<QPointF>& holeChords = hole ? KnownCornerChords(hole->rx, hole->ry, &boxChords) : boxChords;
  // Each row's shares are worked out with the boxes moved by whole pixels to the row and
  // to the column where the box begins, so that rows of the same shape at other places
  // are alike; a ring's are kept (a chart's shadows are many like rings, at whole and
  // half pixels), a whole box's, rarely met again, are not.
  const int xo = int(std::floor(box.left));
  // A top or bottom that lies beyond the row with its corner changes nothing in it and is
  // put far away, so that rows of boxes of other heights are alike too.
  constexpr double kFar = 1e9;
  const auto moved = [&](const RoundedBox& b, int y) {
    RoundedBox m{b.left - xo, b.top - y, b.right - xo, b.bottom - y, b.rx, b.ry};
    if (m.top + m.ry <= 0) m.top = -kFar;
    if (m.bottom - m.ry >= 1) m.bottom = kFar;
    return m;
  };
  RowCover& cover = ThreadCover();
  std::vector<RowCover::Stretch>& shares = ThreadShares();
  std::vector<Span>& spans = ThreadSpans();
  // Rows that the box covers from its top to its bottom where its sides run straight, and
  // that the hole covers the same way or not at all, share one row of shares.
  const auto straight = [](const RoundedBox& b, int y) { return y >= b.top + b.ry && y + 1 <= b.bottom - b.ry; };
  const auto kindOf = [&](int y) {
    if (!straight(box, y)) return 0;
    if (!hole || hole->bottom <= y || hole->top >= y + 1) return 1;
    return straight(*hole, y) ? 2 : 0;
  };
  int lastKind = 0;
  for (int y = top; y <= bottom;) {
    const int kind = kindOf(y);
    if (kind == 0 || kind != lastKind) {
      RoundedBox b = moved(box, y), h = hole ? moved(*hole, y) : RoundedBox{};
      const bool holeInRow = hole && h.top < 1 && h.bottom > 0;
      if (hole && !holeInRow) h = {0, 2, 0, 2, 0, 0};  // a hole outside the row, as any other
      // Columns wholly between the left sides of box and hole and their right sides all
      // have one share: a box wholly within the picture's columns is worked out with all
      // but the first of them cut out (its right side moved left), and they are put back
      // after, so that rows of wide boxes of other widths are alike too.
      int middle = 0, cut = 0;
      if (first == xo && last == int(std::ceil(box.right)) - 1) {
        double l = b.left + b.rx, r = b.right - b.rx;
        if (holeInRow) l = std::max(l, h.left + h.rx), r = std::min(r, h.right - h.rx);
        const int c0 = int(std::ceil(l)), c1 = int(std::floor(r));
        if (c1 - c0 >= 2) {
          middle = c0;
          cut = c1 - c0 - 1;
          b.right -= cut;
          if (holeInRow) h.right -= cut;
        }
      }
      cover.Begin(first - xo, last - first + 1 - cut);
      const RowKey key{{b.left, b.top, b.right, b.bottom, b.rx, b.ry, h.left, h.top, h.right, h.bottom, h.rx, h.ry,
                        double(hole != nullptr), double(cover.first), double(cover.n)}};
      const std::vector<RowCover::Stretch>* found = hole ? KnownRow(key) : nullptr;
      if (!found) {
        AddRow(cover, 0, b, boxChords, 1);
        if (hole) AddRow(cover, 0, h, holeChords, -1);
        cover.Read(shares);
        if (hole) KeepRow(key, shares);
        found = &shares;
      }
      spans.clear();
      for (const RowCover::Stretch& s : *found) {
        const int from = s.from > middle ? s.from + cut : s.from, to = s.to > middle ? s.to + cut : s.to;
        spans.push_back({from, to, s.alpha == 255 ? c : ByteMul(c, s.alpha)});
      }
    }
    lastKind = kind;
    // The rows down to the next change of kind take the same spans, blended a span at a
    // time down those rows (a tall ring's sides are a pixel or two wide).
    int end = y + 1;
    if (kind != 0)
      while (end <= bottom && kindOf(end) == kind) ++end;
    BlendDown(mBits, mStride, spans, first, y, end);
    y = end;
  }
  return true;
}

namespace {

// Whether segments ab and cd cross at a point inside both.
bool Crossing(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
  const auto side = [](const QPointF& p, const QPointF& q, const QPointF& r) {
    const double v = (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

}  // namespace

bool PixelTarget::FillPolygon(const QPointF* cornersIn, int count, const QColor& colour) const {
  if (count > 1 && cornersIn[count - 1] == cornersIn[0]) --count;
  if (count < 3 || count > 4) return false;
  // The painter places an outline's corners on a grid of 64ths of a pixel.
  QPointF corners[4];
  const auto grid = [](double v) { return std::round(v * 64) / 64; };
  for (int i = 0; i < count; ++i) corners[i] = QPointF(grid(cornersIn[i].x()), grid(cornersIn[i].y()));
  double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY, twiceArea = 0;
  constexpr double kNear = 1e8;  // beyond this the painter's own fill keeps its precision
  for (int i = 0; i < count; ++i) {
    const QPointF& a = corners[i];
    const QPointF& b = corners[(i + 1) % count];
    if (!(std::abs(a.x()) < kNear && std::abs(a.y()) < kNear)) return false;
    minX = std::min(minX, a.x()), maxX = std::max(maxX, a.x());
    minY = std::min(minY, a.y()), maxY = std::max(maxY, a.y());
    twiceArea += a.x() * b.y() - b.x() * a.y();
  }
  if (count == 4 && (Crossing(corners[0], corners[1], corners[2], corners[3]) ||
                     Crossing(corners[1], corners[2], corners[3], corners[0])))
    return false;
  const quint32 c = qPremultiply(colour.rgba64()).toArgb32();
  if (qAlpha(c) == 0 || twiceArea == 0) return true;
  const int first = std::max(0, int(std::floor(minX)));
  const int last = std::min(mWidth - 1, int(std::ceil(maxX)) - 1);
  const int top = std::max(0, int(std::floor(minY)));
  const int bottom = std::min(mHeight - 1, int(std::ceil(maxY)) - 1);
  if (first > last || top > bottom) return true;
  // Sides running down count as right sides of a clockwise outline (as seen, y down),
  // sides running up as left ones; an anticlockwise outline the other way round.
  const double turn = twiceArea > 0 ? 1 : -1;
  RowCover& cover = ThreadCover();
  std::vector<RowCover::Stretch>& shares = ThreadShares();
  std::vector<Span>& spans = ThreadSpans();
  cover.Begin(first, last - first + 1);
  // A row crossed only by upright sides running through the whole of it has the shares
  // of the row above when the same sides cross that.
  const auto uprightOf = [&](int y) {
    int upright = 0;
    for (int i = 0; i < count && upright >= 0; ++i) {
      const QPointF& a = corners[i];
      const QPointF& b = corners[(i + 1) % count];
      if (a.y() == b.y() || std::max(a.y(), b.y()) <= y || std::min(a.y(), b.y()) >= y + 1) continue;
      if (a.x() == b.x() && std::min(a.y(), b.y()) <= y && std::max(a.y(), b.y()) >= y + 1) upright |= 1 << i;
      else upright = -1;
    }
    return upright;
  };
  int lastUpright = -1;
  for (int y = top; y <= bottom;) {
    const int upright = uprightOf(y);
    if (upright < 0 || upright != lastUpright) {
      for (int i = 0; i < count; ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % count];
        if (a.y() == b.y()) continue;
        const double ya = std::max(std::min(a.y(), b.y()), double(y)), yb = std::min(std::max(a.y(), b.y()), y + 1.0);
        if (!(ya < yb)) continue;
        const double slope = (b.x() - a.x()) / (b.y() - a.y());
        cover.AddEdge(a.x() + slope * (ya - a.y()), a.x() + slope * (yb - a.y()), yb - ya, b.y() > a.y() ? turn : -turn);
      }
      cover.Read(shares);
      spans.clear();
      for (const RowCover::Stretch& s : shares) spans.push_back({s.from, s.to, s.alpha == 255 ? c : ByteMul(c, s.alpha)});
    }
    lastUpright = upright;
    int end = y + 1;
    if (upright >= 0)
      while (end <= bottom && uprightOf(end) == upright) ++end;
    BlendDown(mBits, mStride, spans, first, y, end);
    y = end;
  }
  return true;
}

}  // namespace fw
