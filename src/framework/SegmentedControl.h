#pragma once
// Segmented controls: a row of buttons, one of them chosen.

#include "framework/Control.h"

namespace fw {

class SegmentedControl : public RectControl {
 public:
  SegmentedControl();
  QString ClassName() const override { return "SegmentedControl"; }
  bool HasText() const override { return true; }
  void SetSegments(const QStringList& captions);
  QStringList Segments() const { return mSegments; }
  int SelectedSegment() const { return mSelected; }
  void SetSelectedSegment(int i);
  // Fixed segment widths in points, in segment order (none: the segments share the width).
  std::vector<int> SegmentWidths() const { return mWidths; }
  void SetSegmentWidths(const std::vector<int>& widths);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Rebuild();
  std::vector<int> mWidths;
  QStringList mSegments;
  int mSelected = -1;
};

}  // namespace fw
