// Paints the pictures supplied with the application: skin backdrops and their
// question-area companions, window headings, glass status lights, answer buttons, the
// start-up picture, the skill-sheet pages and the sample bank's question pictures.
// Everything is drawn here from shapes and gradients.
//
// Usage: hw_paint_pictures <application folder>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "PictureNames.h"

using hwpics::Kind;
using hwpics::PictureRecipe;

namespace {

QColor Rgb(unsigned v) { return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }

quint32 Seed(const char* name) {
  quint32 h = 2166136261u;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  return h;
}

// A calm two-colour gradient with a thin frame at the very edge. Windows lay their
// labels anywhere on a backdrop, so it carries no shape (no sun, no hills) that could
// sit behind a label; its colours keep the skin's label colour readable everywhere.
void PaintBackdrop(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, Rgb(s.top));
  sky.setColorAt(1, Rgb(s.bottom));
  p.fillRect(0, 0, w, h, sky);
  p.setPen(QPen(Rgb(s.accent), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
}

// Pale and quiet so that black or white text stays readable on it.
void PaintQuestionArea(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, Rgb(s.top));
  g.setColorAt(1, Rgb(s.bottom));
  p.fillRect(0, 0, w, h, g);
  QColor line = Rgb(s.accent);
  line.setAlpha(40);
  p.setPen(QPen(line, 2));
  for (int i = -h; i < w; i += 36) p.drawLine(i, h, i + h, 0);
}

void PaintLight(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient body(w * 0.42, h * 0.38, w * 0.55);
  body.setColorAt(0, Rgb(s.top).lighter(150));
  body.setColorAt(0.6, Rgb(s.top));
  body.setColorAt(1, Rgb(s.bottom));
  p.setPen(QPen(Rgb(s.bottom).darker(130), 2));
  p.setBrush(body);
  p.drawEllipse(QRectF(3, 3, w - 6, h - 6));
  QRadialGradient shine(w * 0.4, h * 0.28, w * 0.3);
  shine.setColorAt(0, QColor(255, 255, 255, 220));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QRectF(w * 0.18, h * 0.1, w * 0.5, h * 0.36));
}

void PaintRadio(QPainter& p, const PictureRecipe& s, bool on) {
  const int w = s.width, h = s.height;
  p.fillRect(0, 0, w, h, Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Rgb(s.accent), 1.5));
  QRadialGradient g(w * 0.4, h * 0.35, w * 0.6);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(225, 228, 232));
  p.setBrush(g);
  p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
  if (on) {
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(s.bottom));
    p.drawEllipse(QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.4));
  }
}

// WCAG contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  auto lum = [](const QColor& c) {
    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
  };
  const double la = lum(a), lb = lum(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every text the painter draws is checked: it lies inside its box and reads against
// the colour behind it. A picture that breaks this fails the build.
bool gTextOk = true;
void TextFault(const char* what, const QString& text) {
  std::fprintf(stderr, "hw_paint_pictures: \"%s\" %s\n", qPrintable(text), what);
  gTextOk = false;
}

// Draws text in bold at the largest size up to `size` at which it fits the box,
// wrapping at word breaks; checks the fit and the contrast with `behind`.
void PaintCaption(QPainter& p, const QRect& box, const QString& text, const QColor& color, int size,
                  const QColor& behind, int flags = Qt::AlignCenter) {
  QFont f = p.font();
  f.setBold(true);
  QRect used;
  for (; size >= 8; --size) {
    f.setPixelSize(size);
    used = QFontMetrics(f).boundingRect(box, flags | Qt::TextWordWrap, text);
    if (box.contains(used)) break;
  }
  if (!box.contains(used)) TextFault("does not fit its box", text);
  if (Contrast(color, behind) < 4.5) TextFault("has too little contrast with its background", text);
  p.setFont(f);
  p.setPen(color);
  p.drawText(box, flags | Qt::TextWordWrap, text);
}

// A lighthouse on its point, the program's emblem.
void PaintLighthouse(QPainter& p, double x, double base, double height, const QColor& stripe) {
  const double w = height / 5;
  QPainterPath tower;
  tower.moveTo(x - w / 2, base);
  tower.lineTo(x - w / 3, base - height);
  tower.lineTo(x + w / 3, base - height);
  tower.lineTo(x + w / 2, base);
  tower.closeSubpath();
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(250, 250, 245));
  p.drawPath(tower);
  p.setPen(Qt::NoPen);
  p.setBrush(stripe);
  for (int i = 0; i < 3; ++i) {
    const double y = base - height * (0.2 + i * 0.27);
    p.drawRect(QRectF(x - w * 0.45 + i * w * 0.04, y - height * 0.08, w * 0.9 - i * w * 0.08, height * 0.1));
  }
  p.setBrush(QColor(255, 230, 120));
  p.drawRect(QRectF(x - w / 3, base - height - w * 0.5, w * 2 / 3, w * 0.5));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(x - w * 0.45, base - height - w * 0.7, w * 0.9, w * 0.2));
}

// The start-up picture: a night-blue sky holding the title on its left and the
// window's two white labels on its right, with nothing else behind them; the sea and
// the lighthouse stay in the lower part, clear of every text.
void PaintSplash(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  const QColor sky = Rgb(s.top);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, sky);
  g.setColorAt(0.55, sky.lighter(135));
  g.setColorAt(1, Rgb(s.bottom));
  p.fillRect(0, 0, w, h, g);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int band = 0; band < 3; ++band) {
    QPainterPath sea;
    const double base = h * (0.72 + band * 0.09);
    sea.moveTo(0, h);
    sea.lineTo(0, base);
    for (int x = 0; x <= w; x += 8) sea.lineTo(x, base + h * 0.012 * std::sin(band * 1.7 + 9.0 * x / w));
    sea.lineTo(w, h);
    sea.closeSubpath();
    p.setBrush(sky.darker(110 + band * 25));
    p.drawPath(sea);
  }
  PaintLighthouse(p, w * 0.66, h * 0.86, h * 0.48, Rgb(s.accent));
  PaintCaption(p, QRect(40, 50, w / 2, 100), QString::fromUtf8(s.caption), Qt::white, 72, sky,
               Qt::AlignLeft | Qt::AlignVCenter);
  PaintCaption(p, QRect(44, 150, w / 2, 40), QStringLiteral("Fire service study program"), Qt::white, 24, sky,
               Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintHeading(QPainter& p, const PictureRecipe& s) {
  QLinearGradient g(0, 0, 0, s.height);
  g.setColorAt(0, Rgb(s.bottom));
  g.setColorAt(1, Rgb(s.top));
  p.fillRect(0, 0, s.width, s.height, g);
  p.setPen(QPen(Rgb(s.accent), 2));
  p.drawRect(QRectF(3, 3, s.width - 6, s.height - 6));
  const QString title = QString::fromUtf8(s.caption);
  const int fits = static_cast<int>(s.width * 1.5 / std::max<qsizetype>(title.size(), 1));
  PaintCaption(p, QRect(8, 6, s.width - 16, s.height - 12), title, Rgb(s.accent), std::min(s.height / 2, fits),
               Rgb(s.top));
}

void PaintSkillSheet(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  p.fillRect(0, 0, w, h, Qt::white);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(30, 30, w - 60, h - 60);
  PaintCaption(p, QRect(40, 40, w - 80, 70), QString::fromUtf8(s.caption), Qt::black, 22, Qt::white);
  QFont f = p.font();
  f.setPixelSize(13);
  f.setBold(false);
  p.setFont(f);
  QRandomGenerator rnd(Seed(s.name));
  int y = 130;
  for (int step = 1; y < h - 90; ++step, y += 28) {
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(w - 110, y - 14, 18, 18);
    p.drawText(50, y, QStringLiteral("Step %1").arg(step));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    const int len = 200 + static_cast<int>(rnd.bounded(160));
    p.drawLine(120, y - 4, 120 + len, y - 4);
  }
  p.setPen(Qt::black);
  p.drawText(50, h - 50, QStringLiteral("Examiner ____________________   Points ____"));
}

void PaintQuestionPicture(QPainter& p, const PictureRecipe& s) {
  const int w = s.width, h = s.height;
  p.fillRect(0, 0, w, h, Rgb(s.bottom));
  p.setRenderHint(QPainter::Antialiasing);
  const QString what = QString::fromUtf8(s.caption);
  p.setPen(QPen(Rgb(s.accent), 4));
  p.setBrush(Rgb(s.top));
  if (what == "hydrant") {
    p.drawRoundedRect(QRectF(w * 0.4, h * 0.3, w * 0.2, h * 0.55), 12, 12);
    p.drawEllipse(QRectF(w * 0.38, h * 0.18, w * 0.24, h * 0.18));
    p.drawRect(QRectF(w * 0.3, h * 0.45, w * 0.1, h * 0.1));
    p.drawRect(QRectF(w * 0.6, h * 0.45, w * 0.1, h * 0.1));
  } else if (what == "ladder") {
    p.drawLine(QPointF(w * 0.3, h * 0.9), QPointF(w * 0.55, h * 0.1));
    p.drawLine(QPointF(w * 0.42, h * 0.9), QPointF(w * 0.67, h * 0.1));
    for (int i = 1; i < 10; ++i) {
      const double t = i / 10.0;
      p.drawLine(QPointF(w * (0.3 + 0.25 * t), h * (0.9 - 0.8 * t)), QPointF(w * (0.42 + 0.25 * t), h * (0.9 - 0.8 * t)));
    }
    p.setPen(QPen(Rgb(s.accent), 2, Qt::DashLine));
    p.drawLine(QPointF(w * 0.1, h * 0.9), QPointF(w * 0.9, h * 0.9));
  } else if (what == "nozzle") {
    QPainterPath n;
    n.moveTo(w * 0.15, h * 0.4);
    n.lineTo(w * 0.6, h * 0.42);
    n.lineTo(w * 0.75, h * 0.47);
    n.lineTo(w * 0.75, h * 0.53);
    n.lineTo(w * 0.6, h * 0.58);
    n.lineTo(w * 0.15, h * 0.6);
    n.closeSubpath();
    p.drawPath(n);
    p.setPen(QPen(QColor(30, 136, 229), 3));
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(w * 0.77, h * 0.5), QPointF(w * 0.97, h * (0.5 + i * 0.06)));
  } else {
    // The fire triangle: each word inside the shape, white on its dark fill, each box
    // checked against the triangle's sides.
    QPolygonF tri;
    for (const auto& c : hwpics::kTriangleCorners) tri << QPointF(w * c[0], h * c[1]);
    p.drawPolygon(tri);
    for (const auto& word : hwpics::kTriangleWords) {
      const QRect box(static_cast<int>(w * word.x), static_cast<int>(h * word.y), static_cast<int>(w * word.w),
                      static_cast<int>(h * word.h));
      for (const QPoint& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!tri.containsPoint(corner, Qt::OddEvenFill)) TextFault("lies outside the triangle", word.text);
      PaintCaption(p, box, QString::fromUtf8(word.text), Qt::white, 26, Rgb(s.top));
    }
  }
}

// The texts controls draw over the picture (kTextsOverPictures) read against every pixel
// behind them, as the picture was written (compression included).
void CheckTextsOver(const PictureRecipe& s, const QImage& written) {
  for (const auto& t : hwpics::kTextsOverPictures) {
    if (QString::fromUtf8(t.picture) != QString::fromUtf8(s.name)) continue;
    const QRect behind = QRect(t.left, t.top, t.width, t.height) & written.rect();
    double worst = 21;
    for (int y = behind.top(); y <= behind.bottom(); ++y)
      for (int x = behind.left(); x <= behind.right(); ++x)
        worst = std::min(worst, Contrast(Rgb(t.colour), written.pixelColor(x, y)));
    if (worst < 4.5)
      TextFault(QString("has %1:1 contrast behind the text of %2 at its worst")
                    .arg(worst, 0, 'f', 2)
                    .arg(QString::fromUtf8(t.control))
                    .toUtf8()
                    .constData(),
                QString::fromUtf8(s.name));
  }
}

bool Paint(const PictureRecipe& s, const QString& folder) {
  const bool alpha = s.kind == Kind::Light;
  QImage img(s.width, s.height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  img.fill(alpha ? Qt::transparent : Qt::white);
  {
    QPainter p(&img);
    switch (s.kind) {
      case Kind::Backdrop: PaintBackdrop(p, s); break;
      case Kind::QuestionArea: PaintQuestionArea(p, s); break;
      case Kind::Light: PaintLight(p, s); break;
      case Kind::RadioOn: PaintRadio(p, s, true); break;
      case Kind::RadioOff: PaintRadio(p, s, false); break;
      case Kind::Splash: PaintSplash(p, s); break;
      case Kind::Heading: PaintHeading(p, s); break;
      case Kind::SkillSheet: PaintSkillSheet(p, s); break;
      case Kind::Question: PaintQuestionPicture(p, s); break;
    }
  }
  const QString name = QString::fromUtf8(s.name);
  // Names without an extension are JPEG files; readers find the format from the content.
  const char* format = name.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "JPG";
  const QString path = QDir(folder).filePath(name);
  if (!img.save(path, format, 90)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  CheckTextsOver(s, QImage(path, format));
  return true;
}

}  // namespace

// One image of every picture at a common thumbnail size with its name, to look at.
bool WriteContactSheet(const QString& path, const QDir& appDir) {
  std::vector<std::pair<QString, QString>> files;
  for (const auto& s : hwpics::kBundlePictures)
    files.emplace_back(QString::fromUtf8(s.name), appDir.filePath("Resources/" + QString::fromUtf8(s.name)));
  for (const auto& s : hwpics::kFolderPictures)
    files.emplace_back(QString::fromUtf8(s.name), appDir.filePath("Pictures/" + QString::fromUtf8(s.name)));
  const int cellW = 300, cellH = 240, columns = 8;
  const int rows = static_cast<int>((files.size() + columns - 1) / columns);
  QImage sheet(cellW * columns, cellH * rows, QImage::Format_RGB32);
  sheet.fill(QColor(128, 128, 128));
  QPainter p(&sheet);
  QFont f = p.font();
  f.setPixelSize(13);
  p.setFont(f);
  for (size_t i = 0; i < files.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cellW, y = static_cast<int>(i / columns) * cellH;
    const QImage img(files[i].second);
    if (!img.isNull()) {
      const QImage thumb = img.scaled(cellW - 10, cellH - 30, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.drawImage(x + (cellW - thumb.width()) / 2, y + 5, thumb);
    }
    p.setPen(Qt::black);
    p.drawText(QRect(x, y + cellH - 24, cellW, 20), Qt::AlignCenter, files[i].first);
  }
  p.end();
  return sheet.save(path, "PNG");
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <application folder> [contact sheet.png]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir appDir(QString::fromLocal8Bit(argv[1]));
  const QString resources = appDir.filePath("Resources");
  const QString pictures = appDir.filePath("Pictures");
  if (!QDir().mkpath(resources) || !QDir().mkpath(pictures)) return 1;
  bool ok = true;
  for (const auto& s : hwpics::kBundlePictures) ok = Paint(s, resources) && ok;
  for (const auto& s : hwpics::kFolderPictures) ok = Paint(s, pictures) && ok;
  if (argc == 3 && !WriteContactSheet(QString::fromLocal8Bit(argv[2]), appDir)) {
    std::fprintf(stderr, "cannot write the contact sheet %s\n", argv[2]);
    ok = false;
  }
  return ok && gTextOk ? 0 : 1;
}
