#pragma once
// Small builders the renderers share: a text label and a figure from its segments.

#include <cmath>
#include <initializer_list>
#include <memory>

#include "framework/Shapes.h"

namespace charts::graphshapes {

inline std::shared_ptr<fw::StringShape> Label(const QString& text, double x, double y, double fill = 100) {
  auto s = std::make_shared<fw::StringShape>();
  s->Text = text;
  s->X = x;
  s->Y = y;
  s->Fill = fill;
  return s;
}

inline std::shared_ptr<fw::FigureShape> Figure(std::initializer_list<fw::Segment> segments) {
  auto f = std::make_shared<fw::FigureShape>();
  for (const fw::Segment& s : segments) f->AddLine(s.x1, s.y1, s.x2, s.y2);
  return f;
}

// A figure outlined by a closed path: one segment from each point to the next and from
// the last back to the first.
struct Point {
  double x, y;
};
inline std::shared_ptr<fw::FigureShape> ClosedFigure(std::initializer_list<Point> points) {
  auto f = std::make_shared<fw::FigureShape>();
  const Point* prev = nullptr;
  for (const Point& p : points) {
    if (prev) f->AddLine(prev->x, prev->y, p.x, p.y);
    prev = &p;
  }
  if (points.size() > 1) f->AddLine(prev->x, prev->y, points.begin()->x, points.begin()->y);
  return f;
}

// A quotient that is 0 instead of infinite or undefined when the divisor is 0 or the
// result is not finite.
inline double FiniteShare(double total, double parts) {
  if (parts == 0) return 0;
  const double q = total / parts;
  return std::isfinite(q) ? q : 0;
}

}  // namespace charts::graphshapes
