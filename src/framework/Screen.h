#pragma once
// The main screen (the desktop's primary screen).

namespace fw {

int MainScreenWidth();
int MainScreenHeight();

}  // namespace fw
