/*
 * Gives the review, skill sheet and exam windows each a title and an 800 by 600 size.
 */
#include "practice/PracticeWindows.h"

void frmReview::Layout() {
  SetTitle("Narrative Review");
  SetSize(800, 600);
}

void frmSkill::Layout() {
  SetTitle("National Registry Skill Sheets");
  SetSize(800, 600);
}

void frmNR::Layout() {
  SetTitle("National Registry Simulation Test");
  SetSize(800, 600);
}
