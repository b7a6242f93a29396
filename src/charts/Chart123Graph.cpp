#include "charts/Chart123Graph.h"

namespace charts {

fw::Group2DPtr Chart123Graph::Draw(fw::Graphics&, int32_t) {
  mShapes = std::make_shared<fw::Group2D>();
  return mShapes;
}

}  // namespace charts
