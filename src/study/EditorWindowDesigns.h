#pragma once
// The designs of the teach-text window and the picture and video window: every control
// in creation order.

#include "framework/Design.h"

const fw::DesignTable& TeachWindowDesign();
const fw::DesignTable& ImageWindowDesign();
