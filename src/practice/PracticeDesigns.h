#pragma once
// The designs of the narrative review, simulated exam and skill sheets windows: every
// control in creation order.

#include "framework/Design.h"

const fw::DesignTable& ReviewWindowDesign();
const fw::DesignTable& ExamWindowDesign();
const fw::DesignTable& SkillWindowDesign();
