// Paints the pictures supplied with the application: skin backdrops and their
// question-area companions, window headings, glass status lights, answer buttons, the
// start-up picture, the skill-sheet pages and the sample bank's question pictures.
// Everything is drawn here from shapes and gradients.
//
// Usage: hw_paint_pictures <application folder>

#include <QColor>
#include <QDir>
#include <QFont>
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

#include "PictureNames.h"

using hwpics::Kind;
using hwpics::PictureSpec;

namespace {

QColor Rgb(unsigned v) { return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }

quint32 Seed(const char* name) {
  quint32 h = 2166136261u;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  return h;
}

// Rolling bands (hills, dunes or waves) over a two-colour sky, with a sun or moon.
void PaintBackdrop(QPainter& p, const PictureSpec& s) {
  const int w = s.width, h = s.height;
  QRandomGenerator rnd(Seed(s.name));
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, Rgb(s.top));
  sky.setColorAt(1, Rgb(s.bottom));
  p.fillRect(0, 0, w, h, sky);

  const QColor accent = Rgb(s.accent);
  p.setPen(Qt::NoPen);
  QColor sun = accent.lighter(160);
  sun.setAlpha(170);
  p.setBrush(sun);
  const int r = h / 9 + static_cast<int>(rnd.bounded(h / 12 + 1));
  p.drawEllipse(QPoint(w / 5 + static_cast<int>(rnd.bounded(w * 3 / 5)), h / 5), r, r);

  for (int band = 0; band < 4; ++band) {
    QPainterPath path;
    const double base = h * (0.55 + band * 0.11);
    path.moveTo(0, h);
    path.lineTo(0, base);
    const double amp = h * (0.03 + 0.02 * rnd.generateDouble());
    const double phase = rnd.generateDouble() * 6.28;
    const double freq = 1.5 + rnd.generateDouble() * 2.0;
    for (int x = 0; x <= w; x += 8)
      path.lineTo(x, base + amp * std::sin(phase + freq * 6.283 * x / w));
    path.lineTo(w, h);
    path.closeSubpath();
    QColor c = band % 2 ? Rgb(s.top) : accent;
    c = c.darker(100 + band * 18);
    c.setAlpha(110 + band * 30);
    p.setBrush(c);
    p.drawPath(path);
  }
}

// Pale and quiet so that black or white text stays readable on it.
void PaintQuestionArea(QPainter& p, const PictureSpec& s) {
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

void PaintLight(QPainter& p, const PictureSpec& s) {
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

void PaintRadio(QPainter& p, const PictureSpec& s, bool on) {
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

void PaintCaption(QPainter& p, const QRect& box, const QString& text, const QColor& color, int size,
                  int flags = Qt::AlignCenter) {
  QFont f = p.font();
  f.setPixelSize(size);
  f.setBold(true);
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

void PaintSplash(QPainter& p, const PictureSpec& s) {
  PaintBackdrop(p, s);
  p.setRenderHint(QPainter::Antialiasing);
  PaintLighthouse(p, s.width * 0.78, s.height * 0.8, s.height * 0.55, Rgb(s.accent));
  PaintCaption(p, QRect(40, 60, s.width / 2, 90), QString::fromUtf8(s.caption), Qt::white, 64,
               Qt::AlignLeft | Qt::AlignVCenter);
  PaintCaption(p, QRect(44, 150, s.width / 2, 40), QStringLiteral("Fire service study program"),
               QColor(255, 255, 255, 220), 24, Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintHeading(QPainter& p, const PictureSpec& s) {
  QLinearGradient g(0, 0, 0, s.height);
  g.setColorAt(0, Rgb(s.bottom));
  g.setColorAt(1, Rgb(s.top));
  p.fillRect(0, 0, s.width, s.height, g);
  p.setPen(QPen(Rgb(s.accent), 2));
  p.drawRect(QRectF(3, 3, s.width - 6, s.height - 6));
  const QString title = QString::fromUtf8(s.caption);
  const int fits = static_cast<int>(s.width * 1.5 / std::max<qsizetype>(title.size(), 1));
  PaintCaption(p, QRect(0, 0, s.width, s.height), title, Rgb(s.accent), std::min(s.height / 2, fits));
}

void PaintSkillSheet(QPainter& p, const PictureSpec& s) {
  const int w = s.width, h = s.height;
  p.fillRect(0, 0, w, h, Qt::white);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(30, 30, w - 60, h - 60);
  PaintCaption(p, QRect(40, 40, w - 80, 70), QString::fromUtf8(s.caption), Qt::black, 22);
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

void PaintQuestionPicture(QPainter& p, const PictureSpec& s) {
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
    QPolygonF tri;
    tri << QPointF(w * 0.5, h * 0.12) << QPointF(w * 0.85, h * 0.85) << QPointF(w * 0.15, h * 0.85);
    p.drawPolygon(tri);
    PaintCaption(p, QRect(0, static_cast<int>(h * 0.12), w, static_cast<int>(h * 0.2)), "HEAT", Rgb(s.accent), 22);
    PaintCaption(p, QRect(0, static_cast<int>(h * 0.55), static_cast<int>(w * 0.5), 40), "FUEL", Rgb(s.bottom), 22);
    PaintCaption(p, QRect(static_cast<int>(w * 0.5), static_cast<int>(h * 0.55), static_cast<int>(w * 0.5), 40), "OXYGEN", Rgb(s.bottom), 22);
  }
}

bool Paint(const PictureSpec& s, const QString& folder) {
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
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <application folder>\n", argv[0]);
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
  return ok ? 0 : 1;
}
