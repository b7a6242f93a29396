#pragma once
// The designs of the terminology window and the vocabulary test builder: every control
// in creation order, as the windows create them.

#include "framework/Design.h"

const fw::DesignTable& TermsWindowDesign();
const fw::DesignTable& VocabWindowDesign();
