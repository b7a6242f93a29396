#pragma once
// The printing center's design table: 58 controls in creation order.

#include "framework/Design.h"

const fw::DesignTable& BuildWindowDesign();
