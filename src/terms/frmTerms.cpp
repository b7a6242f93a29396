#include "terms/frmTerms.h"

#include "data/StudyDatabase.h"

namespace {

// clang-format off
const fw::DesignTable kTermsDesign = {
  {"List1", "Listbox", "", 20, 20, 360, 440, "", true, true, ""},
};
// clang-format on

}  // namespace

void frmTerms::Layout() {
  SetTitle("Terminology Library");
  SetSize(400, 480);
  SetFrame(Document);
}

void frmTerms::CreateControls() {
  ApplyDesign(kTermsDesign);
  Bind(List1, "List1");
}

void frmTerms::Open() {
  data::OpenStudyDatabase(KT9D);
  rs = KT9D.SQLSelect("select ID, terms, def, chapter from Terms");
  if (!rs) return;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("terms"));
}
