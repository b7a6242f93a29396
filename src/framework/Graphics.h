#pragma once
// Pictures and drawing, in points, over QPainter: on screen in Paint events, into
// off-screen pictures and onto printer pages. A recording Graphics keeps every call
// for tests.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace fw {

class Graphics;
class Object2D;

// A picture: loaded from a file (format found from the content) or made in memory.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height);  // a transparent picture to draw into
  explicit Picture(const QImage& image) : mImage(image) {}

  // Loads a file; nullptr when it is missing or unreadable.
  static std::shared_ptr<Picture> Open(const QString& path);
  // A picture of the bundle Resources folder, loaded once on first use and kept.
  // nullptr when the file is missing or not a picture. Its pixels are read from the file
  // the first time they are needed (drawn, measured, looked at): a window's design gives
  // backdrops that its opening replaces (the skin's) or that show only later (a hidden
  // panel's), each a large picture to decode.
  static std::shared_ptr<Picture> FromResources(const QString& name);
  static void ClearCache();
  // Reads the Resources pictures not yet read that something still holds (a control's
  // backdrop): run in the idle turn after a window's first paint, so that a panel shown
  // later by a click has its picture ready.
  static void ReadHeldResources();
  // A new picture of depth 24 (opaque: white) or 32 (transparent); nullptr when a side
  // is 0 or less.
  static std::shared_ptr<Picture> New(int width, int height, int depth);
  int Depth() const { return Decoded().hasAlphaChannel() ? 32 : 24; }
  // Pixel access (the RGB surface); OutOfBoundsException outside the picture.
  QColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, const QColor& c);

  int Width() const { return Decoded().width(); }
  int Height() const { return Decoded().height(); }
  bool IsNull() const { return Decoded().isNull(); }
  const QImage& Image() const { return Decoded(); }
  QImage& Image() {
    Decoded();
    return mImage;
  }
  // A Graphics that draws into this picture (valid while the picture lives).
  fw::Graphics& Graphics();

 private:
  const QImage& Decoded() const {
    if (!mFile.isEmpty()) Decode();
    return mImage;
  }
  void Decode() const;

  mutable QImage mImage;
  mutable QString mFile;  // a Resources picture whose pixels are not read yet
  std::unique_ptr<fw::Graphics> mGraphics;
};

using PicturePtr = std::shared_ptr<Picture>;

// One recorded drawing call: its name and its arguments as text.
struct DrawCall {
  QString op;
  QStringList args;
};

// One text drawn on a recording, with the state it was drawn in (page from 1).
struct DrawnText {
  int page;
  double x, y, wrap;
  QString font;
  double size;
  QColor color;
  bool bold;
  QString text;
};

class Graphics {
 public:
  // Draws with an existing painter (not owned).
  explicit Graphics(QPainter* painter, int width, int height);
  // Draws onto a paint device (a picture, a printer page); owns its painter.
  explicit Graphics(QPaintDevice* device);
  // A recording context of the given size: draws nothing, keeps every call.
  static std::unique_ptr<Graphics> Recording(int width, int height);
  // Page graphics of a printer or PDF writer, in points (1/72 inch) whatever the
  // device's resolution: the painter is scaled, Width and Height give the paper in
  // points, heights are whole points, NextPage begins a new sheet. Owns the device; the
  // printout is complete when the graphics is destroyed.
  static std::unique_ptr<Graphics> ForPage(std::unique_ptr<QPagedPaintDevice> device);
  // A recording page of the given size in points that measures text as a PDF page does,
  // so that a recorded printout breaks its lines and pages as the printed one.
  static std::unique_ptr<Graphics> PageRecording(int width, int height);
  virtual ~Graphics();

  QColor ForeColor() const { return mForeColor; }
  void SetForeColor(const QColor& c);
  QString TextFont() const { return mTextFont; }
  void SetTextFont(const QString& name);
  double TextSize() const { return mTextSize; }
  void SetTextSize(double size);
  bool Bold() const { return mBold; }
  void SetBold(bool b);
  bool Italic() const { return mItalic; }
  void SetItalic(bool b);
  bool Underline() const { return mUnderline; }
  void SetUnderline(bool b);
  double PenWidth() const { return mPenWidth; }
  void SetPenWidth(double w);

  // y is the baseline of the first line. wrap 0: no wrapping (line breaks in the text
  // still break).
  void DrawString(const QString& text, double x, double y, double wrap = 0);
  double StringWidth(const QString& text) const;
  double StringHeight(const QString& text, double wrap) const;
  double TextHeight() const;
  double TextAscent() const;

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawRect(double x, double y, double w, double h);
  void FillRect(double x, double y, double w, double h);
  void DrawRoundRect(double x, double y, double w, double h, double ow, double oh);
  void FillRoundRect(double x, double y, double w, double h, double ow, double oh);
  void DrawOval(double x, double y, double w, double h);
  void FillOval(double x, double y, double w, double h);
  // Points as x1, y1, x2, y2, ...
  void DrawPolygon(const std::vector<double>& points);
  void FillPolygon(const std::vector<double>& points);
  void DrawPicture(const Picture* p, double x, double y);
  void DrawPicture(const Picture* p, double dx, double dy, double dw, double dh, double sx, double sy,
                   double sw, double sh);
  // Clears to white on an opaque picture, to transparent otherwise.
  void ClearRect(double x, double y, double w, double h);
  // Paints a vector shape (a group with everything in it) moved by (x, y); a recording
  // context keeps the shape instead (DrawnObjects).
  void DrawObject(const std::shared_ptr<Object2D>& shape, double x, double y);
  const std::vector<std::shared_ptr<Object2D>>& DrawnObjects() const { return mObjects; }

  // Printing: starts a new page (a no-op on screen).
  void NextPage();
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  int PageCount() const { return mPages; }

  bool IsRecording() const { return mRecording; }
  const std::vector<DrawCall>& Calls() const { return mCalls; }
  // Every text drawn on a recording, with its page, place, wrap width, typeface, size
  // and colour.
  const std::vector<DrawnText>& Texts() const { return mTexts; }
  // Page graphics (printer, PDF, page recording): measured in whole points.
  bool IsPage() const { return mPage; }
  // Every text drawn, in order (for checking printed and painted text).
  QStringList DrawnStrings() const;

  QPainter* Painter() const { return mPainter; }

 private:
  Graphics() = default;
  void Record(const QString& op, QStringList args);
  void ApplyFont() const;
  QFont CurrentFont() const;

  double LineAdvance() const;

  QPainter* mPainter = nullptr;
  std::unique_ptr<QPagedPaintDevice> mOwnedDevice;  // destroyed after the painter
  std::unique_ptr<QPainter> mOwnedPainter;
  bool mPage = false;
  double mPageDpi = 72;  // the resolution the page painter draws at
  std::vector<DrawnText> mTexts;
  int mWidth = 0;
  int mHeight = 0;
  int mPages = 1;
  bool mRecording = false;
  std::vector<DrawCall> mCalls;
  std::vector<std::shared_ptr<Object2D>> mObjects;
  std::function<bool()> mNextPage;

  QColor mForeColor = Qt::black;
  QString mTextFont = "System";
  double mTextSize = 0;
  bool mBold = false;
  bool mItalic = false;
  bool mUnderline = false;
  double mPenWidth = 1;
};

// The application's default font stands for "System"; a size of 0 or less is the
// default size.
QFont MakeFont(const QString& family, double size, bool bold, bool italic, bool underline);

}  // namespace fw
