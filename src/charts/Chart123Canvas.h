#pragma once
// The control that shows a chart: it owns one chart object, gives it a blue look when it
// opens, renders it into a kept picture and only copies that picture while its size is
// unchanged. With AntiAlisis it renders at twice its size and halves the picture.

#include "charts/Chart123.h"
#include "framework/Controls.h"

namespace charts {

class Chart123Canvas : public fw::Canvas {
 public:
  Chart123Canvas();
  QString ClassName() const override { return "Chart123Canvas"; }
  bool ApplyProperty(const QString& name, const QString& value) override;
  void PaintCanvas(fw::Graphics& g) override;

  virtual void Event_Open();
  virtual void Event_Paint(fw::Graphics& g);
  // NilObjectException before the control has opened.
  virtual void Redraw();

  Chart123Ptr iChart123;
  bool AntiAlisis = false;
  fw::PicturePtr pblp;

  // Makes the kind known to the designs.
  static void Register();

 private:
  bool InteractiveMode = false;
};

}  // namespace charts
