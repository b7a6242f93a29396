#pragma once
// The contents window's design table: 116 controls and two timers in creation order.

#include "framework/Design.h"

const fw::DesignTable& ContentsWindowDesign();
