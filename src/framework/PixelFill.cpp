#include "framework/PixelFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRgba64>
#include <algorithm>

namespace fw {
namespace {

// x * a / 255 per channel of a premultiplied pixel, rounded as the painter rounds.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
  t &= 0x00ff00ff00ff00ffULL;
  return quint32(t) | quint32(t >> 24);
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
