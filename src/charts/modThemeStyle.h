#pragma once
// The chart kit's drawing routines: gradients of one-pixel strips, a soft shadow, a
// colour shift, data-point markers, a style's box fill, a box trimmed by its margins
// and a picture halved with a 2 x 2 average. Each appends new shapes to the caller's
// group; nothing is kept between calls.

#include <QString>

#include "charts/ThemeStyle.h"
#include "framework/Shapes.h"

namespace charts::modThemeStyle {

// The box by its centre; direction 0 stacks horizontal strips downwards, 1 vertical
// strips rightwards, anything else draws nothing.
void GradientRect(fw::Group2D& group, const Color& color1, const Color& color2, float x, float y, float width,
                  float height, int32_t direction);
void ShadowRect(fw::Group2D& group, int32_t x, int32_t y, int32_t width, int32_t height);
Color GetDarkerColor(const Color& colour, int32_t delta);
void DrawDataPoint(fw::Group2D& group, int32_t kind, const Color& border, const Color& fill, int32_t x, int32_t y,
                   int32_t width, int32_t height, const QString& text);
void GradientRoundedRect(fw::Group2D& group, const Color& color1, const Color& color2,
                         const fw::RoundRectShape& shape, int32_t direction);
void GradientRectAngle(fw::Group2D& group, int32_t slant, const Color& color1, const Color& color2, int32_t x,
                       float y, float run, float span, int32_t direction);
void BufferObject(ThemeStyle& style);
fw::PicturePtr ScalePictureHalf(const fw::PicturePtr& picture);
void DrawFill(fw::Group2D& group, const ThemeStyle& style);

}  // namespace charts::modThemeStyle
