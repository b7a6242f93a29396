/*
 * A checkable triangle control whose Value is its open state, shown by the arrow pointing down,
 * and whose clicks raise Action.
 */
#pragma once
// Disclosure triangles.

#include "framework/Control.h"

namespace fw {

class DisclosureTriangle : public RectControl {
 public:
  DisclosureTriangle();
  QString ClassName() const override { return "DisclosureTriangle"; }
  bool Value() const;
  void SetValue(bool v);  // raises Action
  bool ApplyProperty(const QString& name, const QString& value) override;
};

}  // namespace fw
