#pragma once
// The progress window's design table: its 75 controls in creation order.

#include "framework/Design.h"

const fw::DesignTable& RememberWindowDesign();
