#include "framework/Graphics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QBuffer>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <cmath>
#include <QTextLayout>
#include <map>

#include "framework/Database.h"
#include "framework/App.h"
#include "framework/Errors.h"
#include "framework/LineEnds.h"

namespace fw {

QFont MakeFont(const QString& family, double size, bool bold, bool italic, bool underline) {
  QFont f = QApplication::font();
  if (!family.isEmpty() && family.compare("System", Qt::CaseInsensitive) != 0) f.setFamily(family);
  // Sizes are the designs' 72-dpi points, that is pixels on this screen.
  // A size that is not finite is the default size; a huge one is held to a size the
  // toolkit can still lay out.
  if (std::isfinite(size) && size > 0) f.setPixelSize(std::max(1, int(std::min(size, 4096.0) + 0.5)));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

// ---- Picture --------------------------------------------------------------------------

Picture::Picture(int width, int height)
    : mImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied) {
  mImage.fill(Qt::transparent);
}

std::shared_ptr<Picture> Picture::Open(const QString& path) {
  QFileInfo fi(path);
  // The study file is never opened outside the engine: it is no picture either.
  if (!fi.exists() || !fi.isFile() || HeldByThisProgram(path)) return nullptr;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);  // some names carry no extension
  QImage img = reader.read();
  if (img.isNull()) return nullptr;
  return std::make_shared<Picture>(img);
}

namespace {
std::map<QString, std::shared_ptr<Picture>>& Cache() {
  static std::map<QString, std::shared_ptr<Picture>> cache;
  return cache;
}

QString ResourcesPath(const QString& name) {
  QDir dir(App::Instance().ApplicationFolder() + "/Resources");
  if (dir.exists(name)) return dir.filePath(name);
  const QStringList entries = dir.entryList(QDir::Files);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return {};
}
}  // namespace

std::shared_ptr<Picture> Picture::FromResources(const QString& name) {
  if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "..") return nullptr;
  auto& cache = Cache();
  const QString key = App::Instance().ApplicationFolder() + '\n' + name;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  const QString path = ResourcesPath(name);
  std::shared_ptr<Picture> pic;
  if (!path.isEmpty()) {
    // The file's header says whether it is a picture; the pixels are read when needed.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);  // some names carry no extension
    if (reader.canRead()) {
      pic = std::make_shared<Picture>();
      pic->mFile = path;
    }
  }
  cache[key] = pic;  // a missing picture is remembered as none
  return pic;
}

void Picture::Decode() const {
  QImageReader reader(mFile);
  reader.setDecideFormatFromContent(true);
  mImage = reader.read();
  mFile.clear();
}

void Picture::ClearCache() { Cache().clear(); }

void Picture::ReadHeldResources() {
  for (auto& [key, pic] : Cache())
    if (pic && pic.use_count() > 1) pic->Decoded();
}

std::shared_ptr<Picture> Picture::New(int width, int height, int depth) {
  if (width <= 0 || height <= 0) return nullptr;
  QImage img(width, height, depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (img.isNull()) return nullptr;
  img.fill(depth == 32 ? QColor(Qt::transparent) : QColor(Qt::white));
  return std::make_shared<Picture>(img);
}

QColor Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    throw OutOfBoundsException(QString("Pixel %1, %2").arg(x).arg(y));
  return Decoded().pixelColor(x, y);
}

void Picture::SetPixel(int x, int y, const QColor& c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    throw OutOfBoundsException(QString("Pixel %1, %2").arg(x).arg(y));
  Image().setPixelColor(x, y, c);
}

fw::Graphics& Picture::Graphics() {
  if (!mGraphics) mGraphics.reset(new fw::Graphics(&Image()));
  return *mGraphics;
}

// ---- Graphics -------------------------------------------------------------------------

Graphics::Graphics(QPainter* painter, int width, int height)
    : mPainter(painter), mWidth(width), mHeight(height) {}

Graphics::Graphics(QPaintDevice* device) {
  mOwnedPainter = std::make_unique<QPainter>(device);
  mOwnedPainter->setRenderHint(QPainter::Antialiasing);
  mOwnedPainter->setRenderHint(QPainter::TextAntialiasing);
  mPainter = mOwnedPainter.get();
  mWidth = device->width();
  mHeight = device->height();
}

std::unique_ptr<Graphics> Graphics::Recording(int width, int height) {
  std::unique_ptr<Graphics> g(new Graphics());
  g->mRecording = true;
  g->mWidth = width;
  g->mHeight = height;
  return g;
}

namespace {
// Page text is measured at one resolution for every page graphics, printer, PDF or
// recording alike, so that all of them break lines and pages at the same places.
constexpr double kMeasureDpi = 1200;

QPaintDevice* MeasuringDevice() {
  static QBuffer buffer;
  static QPdfWriter writer(&buffer);
  static bool once = [] {
    writer.setResolution(int(kMeasureDpi));
    return true;
  }();
  (void)once;
  return &writer;
}

// "System" and sizes of 0 or less print at this size.
constexpr double kDefaultPageTextSize = 12;
}  // namespace

std::unique_ptr<Graphics> Graphics::ForPage(std::unique_ptr<QPagedPaintDevice> device) {
  std::unique_ptr<Graphics> g(new Graphics());
  g->mPage = true;
  // The paint area, from whose corner the painter draws: the whole paper where the device
  // keeps no margins.
  const QSizeF area = device->pageLayout().paintRectPoints().size();
  g->mWidth = qRound(area.width());
  g->mHeight = qRound(area.height());
  g->mPageDpi = device->logicalDpiY();
  QPagedPaintDevice* dev = device.get();
  g->mOwnedDevice = std::move(device);
  g->mOwnedPainter = std::make_unique<QPainter>(dev);
  g->mPainter = g->mOwnedPainter.get();
  g->mPainter->setRenderHint(QPainter::Antialiasing);
  g->mPainter->setRenderHint(QPainter::TextAntialiasing);
  g->mPainter->scale(dev->logicalDpiX() / 72.0, dev->logicalDpiY() / 72.0);
  g->mNextPage = [dev] { return dev->newPage(); };
  return g;
}

std::unique_ptr<Graphics> Graphics::PageRecording(int width, int height) {
  auto g = Recording(width, height);
  g->mPage = true;
  g->mPageDpi = kMeasureDpi;
  return g;
}

Graphics::~Graphics() {
  if (mOwnedPainter && mOwnedPainter->isActive()) mOwnedPainter->end();
}

void Graphics::Record(const QString& op, QStringList args) {
  if (mRecording) mCalls.push_back({op, std::move(args)});
}

static QString N(double v) { return QString::number(v); }

void Graphics::SetForeColor(const QColor& c) {
  mForeColor = c;
  Record("ForeColor", {c.name()});
}
void Graphics::SetTextFont(const QString& name) {
  mTextFont = name;
  Record("TextFont", {name});
}
void Graphics::SetTextSize(double size) {
  mTextSize = size;
  Record("TextSize", {N(size)});
}
void Graphics::SetBold(bool b) {
  mBold = b;
  Record("Bold", {N(b)});
}
void Graphics::SetItalic(bool b) {
  mItalic = b;
  Record("Italic", {N(b)});
}
void Graphics::SetUnderline(bool b) {
  mUnderline = b;
  Record("Underline", {N(b)});
}
void Graphics::SetPenWidth(double w) {
  mPenWidth = w;
  Record("PenWidth", {N(w)});
}

// The size page text takes, in points: a size that is not finite or is 0 or less is the
// system size, as on screen; a huge one is held to a size the toolkit can lay out.
static double PagePoints(double size) {
  if (!(size > 0) || !std::isfinite(size)) return kDefaultPageTextSize;
  return std::min(size, 5000.0);
}

QFont Graphics::CurrentFont() const {
  if (!mPage) return MakeFont(mTextFont, mTextSize, mBold, mItalic, mUnderline);
  // Page text: sizes in points, fractions kept. The painter is scaled from points to the
  // device, so the size is given back in the device's own points.
  QFont f = MakeFont(mTextFont, 0, mBold, mItalic, mUnderline);
  const double dpi = mPageDpi > 0 && std::isfinite(mPageDpi) ? mPageDpi : 72.0;
  f.setPointSizeF(PagePoints(mTextSize) * 72.0 / dpi);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Page text is measured as the measuring device lays it out, at its size in points;
// screen text as the screen.
static QFontMetricsF Metrics(const QFont& f, bool page, double size) {
  if (!page) return QFontMetricsF(f);
  QFont m(f);
  m.setPointSizeF(PagePoints(size) * 72.0 / kMeasureDpi);
  return QFontMetricsF(m, MeasuringDevice());
}

double Graphics::LineAdvance() const {
  QFontMetricsF fm = Metrics(CurrentFont(), mPage, mTextSize);
  if (!mPage) return fm.lineSpacing();
  return std::max(1.0, double(qRound(fm.lineSpacing())));
}

void Graphics::ApplyFont() const {
  if (!mPainter) return;
  mPainter->setFont(CurrentFont());
  QPen pen(mForeColor);
  pen.setWidthF(mPenWidth);
  mPainter->setPen(pen);
  mPainter->setBrush(Qt::NoBrush);
}

// Splits text into lines that fit the wrap width (0: only at line breaks).
static QStringList WrapLines(const QString& text, const QFontMetricsF& fm, double wrap) {
  QStringList out;
  for (const QString& para : WithLineBreaks(text).split('\n')) {
    if (wrap <= 0) {
      out << para;
      continue;
    }
    // A word joins the line when the line with it fits the width. Measuring the whole
    // candidate line at every word costs the shaping of the line again and again, so the
    // line's width is estimated as the sum of its words' and spaces' advances, and only a
    // candidate whose estimate comes within half a line's height of the width (where
    // kerning across a space could decide) is measured whole: the lines are those that
    // measuring every candidate gives.
    const double space = fm.horizontalAdvance(QLatin1Char(' '));
    const double doubt = fm.height() / 2;
    QString line;
    double estimate = 0;  // of the line so far
    const QStringList words = para.split(' ');
    for (const QString& w : words) {
      const double word = fm.horizontalAdvance(w);
      if (line.isEmpty()) {
        line = w;
        estimate = word;
        continue;
      }
      const double joined = estimate + space + word;
      const bool fits = joined < wrap - doubt || (joined <= wrap + doubt && fm.horizontalAdvance(line + ' ' + w) <= wrap);
      if (fits) {
        line += ' ' + w;
        estimate = joined;  // a candidate measured whole differs from it by a kerning at most
      } else {
        out << line;
        line = w;
        estimate = word;
      }
    }
    out << line;
  }
  return out;
}

// The lines of a text at a wrap width in a font. A printout measures each text before it
// draws it and moves below it by its height: the same text is wrapped two or three times
// in a row, so the last wrap is kept (by the thread that draws, as the layer's other
// drawing caches are).
static const QStringList& WrappedLines(const QString& text, const QFont& font, bool page, double size,
                                       double wrap) {
  struct Last {
    QString text;
    QFont font;
    bool page = false;
    double size = 0, wrap = 0;
    QStringList lines;
    bool valid = false;
  };
  thread_local Last last;
  if (last.valid && last.wrap == wrap && last.page == page && last.size == size && last.text == text &&
      last.font == font)
    return last.lines;
  last.lines = WrapLines(text, Metrics(font, page, size), wrap);
  last.text = text;
  last.font = font;
  last.page = page;
  last.size = size;
  last.wrap = wrap;
  last.valid = true;
  return last.lines;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrap) {
  Record("DrawString", {text, N(x), N(y), N(wrap)});
  if (mRecording)
    mTexts.push_back({mPages, x, y, wrap, mTextFont, mTextSize, mForeColor, mBold, text});
  if (!mPainter) return;
  ApplyFont();
  const double advance = LineAdvance();
  double lineY = y;
  const QStringList lines = WrappedLines(text, CurrentFont(), mPage, mTextSize, wrap);
  for (const QString& line : lines) {
    mPainter->drawText(QPointF(x, lineY), line);
    lineY += advance;
  }
}

double Graphics::StringWidth(const QString& text) const {
  const QFontMetricsF fm = Metrics(CurrentFont(), mPage, mTextSize);
  double w = 0;
  for (const QString& line : WithLineBreaks(text).split('\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

double Graphics::StringHeight(const QString& text, double wrap) const {
  return WrappedLines(text, CurrentFont(), mPage, mTextSize, wrap).size() * LineAdvance();
}

double Graphics::TextHeight() const { return LineAdvance(); }
double Graphics::TextAscent() const {
  return Metrics(CurrentFont(), mPage, mTextSize).ascent();
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  Record("DrawLine", {N(x1), N(y1), N(x2), N(y2)});
  if (!mPainter) return;
  ApplyFont();
  mPainter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::DrawRect(double x, double y, double w, double h) {
  Record("DrawRect", {N(x), N(y), N(w), N(h)});
  if (!mPainter) return;
  ApplyFont();
  mPainter->drawRect(QRectF(x, y, w - 1, h - 1));
}

void Graphics::FillRect(double x, double y, double w, double h) {
  Record("FillRect", {N(x), N(y), N(w), N(h)});
  if (!mPainter) return;
  mPainter->fillRect(QRectF(x, y, w, h), mForeColor);
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double ow, double oh) {
  Record("DrawRoundRect", {N(x), N(y), N(w), N(h), N(ow), N(oh)});
  if (!mPainter) return;
  ApplyFont();
  mPainter->drawRoundedRect(QRectF(x, y, w - 1, h - 1), ow / 2, oh / 2);
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double ow, double oh) {
  Record("FillRoundRect", {N(x), N(y), N(w), N(h), N(ow), N(oh)});
  if (!mPainter) return;
  mPainter->setPen(Qt::NoPen);
  mPainter->setBrush(mForeColor);
  mPainter->drawRoundedRect(QRectF(x, y, w, h), ow / 2, oh / 2);
}

void Graphics::DrawOval(double x, double y, double w, double h) {
  Record("DrawOval", {N(x), N(y), N(w), N(h)});
  if (!mPainter) return;
  ApplyFont();
  mPainter->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::FillOval(double x, double y, double w, double h) {
  Record("FillOval", {N(x), N(y), N(w), N(h)});
  if (!mPainter) return;
  mPainter->setPen(Qt::NoPen);
  mPainter->setBrush(mForeColor);
  mPainter->drawEllipse(QRectF(x, y, w, h));
}

static QPolygonF Poly(const std::vector<double>& pts) {
  QPolygonF poly;
  for (size_t i = 0; i + 1 < pts.size(); i += 2) poly << QPointF(pts[i], pts[i + 1]);
  return poly;
}

static QStringList Nums(const std::vector<double>& pts) {
  QStringList l;
  for (double v : pts) l << N(v);
  return l;
}

void Graphics::DrawPolygon(const std::vector<double>& points) {
  Record("DrawPolygon", Nums(points));
  if (!mPainter) return;
  ApplyFont();
  mPainter->drawPolygon(Poly(points));
}

void Graphics::FillPolygon(const std::vector<double>& points) {
  Record("FillPolygon", Nums(points));
  if (!mPainter) return;
  mPainter->setPen(Qt::NoPen);
  mPainter->setBrush(mForeColor);
  mPainter->drawPolygon(Poly(points));
}

void Graphics::DrawPicture(const Picture* p, double x, double y) {
  if (!p) throw NilObjectException("DrawPicture: no picture");
  Record("DrawPicture", {N(x), N(y), N(p->Width()), N(p->Height())});
  if (!mPainter) return;
  mPainter->drawImage(QPointF(x, y), p->Image());
}

void Graphics::DrawPicture(const Picture* p, double dx, double dy, double dw, double dh, double sx, double sy,
                           double sw, double sh) {
  if (!p) throw NilObjectException("DrawPicture: no picture");
  Record("DrawPicture", {N(dx), N(dy), N(dw), N(dh), N(sx), N(sy), N(sw), N(sh)});
  if (!mPainter) return;
  mPainter->drawImage(QRectF(dx, dy, dw, dh), p->Image(), QRectF(sx, sy, sw, sh));
}

void Graphics::ClearRect(double x, double y, double w, double h) {
  Record("ClearRect", {N(x), N(y), N(w), N(h)});
  if (!mPainter) return;
  mPainter->save();
  auto* image = dynamic_cast<QImage*>(mPainter->device());
  if (image && !image->hasAlphaChannel()) {
    mPainter->fillRect(QRectF(x, y, w, h), Qt::white);  // an opaque picture clears to white
  } else {
    mPainter->setCompositionMode(QPainter::CompositionMode_Clear);
    mPainter->fillRect(QRectF(x, y, w, h), Qt::transparent);
  }
  mPainter->restore();
}

void Graphics::NextPage() {
  Record("NextPage", {});
  ++mPages;
  if (mNextPage) mNextPage();
}

QStringList Graphics::DrawnStrings() const {
  QStringList out;
  for (const auto& c : mCalls)
    if (c.op == "DrawString") out << c.args.value(0);
  return out;
}

}  // namespace fw
