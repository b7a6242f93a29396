#include "printing/frmBuild.h"

#include "data/StudyDatabase.h"

void frmBuild::Layout() {
  SetTitle("Larkspoint Printing Center");
  SetSize(640, 480);
  SetFrame(Document);
}

void frmBuild::Open() {
  data::OpenStudyDatabase(KT9D);
  rs2 = KT9D.SQLSelect("SELECT * FROM Settings1");
}
