#include "review/frmRead.h"

#include "contents/frmContents.h"
#include "framework/App.h"

void frmRead::Layout() {
  SetSize(800, 600);
  SetFrame(Document);
}

// The chapter is the contents window's choice, which the study session was opened on.
void frmRead::Open() { SetTitle("Review of Chapter  - " + fw::Get<frmContents>().txtK->Text()); }
