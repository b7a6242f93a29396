#pragma once
// The practice windows behind the contents window's hidden buttons: the narrative
// reviews, the simulated exam and the skill sheets.

#include "practice/frmNR.h"
#include "practice/frmReview.h"
#include "practice/frmSkill.h"
