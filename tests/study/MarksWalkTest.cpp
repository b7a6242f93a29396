// The session-mark cursor through the study window's commands: after each walk the
// position, the Mark row on view (txtKey), its mark (lblX) and the cursor's own position
// agree with the row the walk reaches. Pumps holds positions 1-4; the marks of
// positions 2 and 3 are set before the session opens.

#include <functional>

#include "StudyTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

class MarksWalkTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    if (HasFatalFailure()) return;
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID IN (2, 3)"));
  }
};

using Command = std::function<void(frmMain&)>;

const Command First = [](frmMain& m) { m.cmdFirst->Push(); };
const Command Next = [](frmMain& m) { m.cmdNext->Push(); };
const Command Back = [](frmMain& m) { m.cmdPrevious->Push(); };
const Command Last = [](frmMain& m) { m.cmdLast->Push(); };
const Command FinderNew = [](frmMain& m) { m.FindNew(); };
const Command Jump = [](frmMain& m) {
  fw::Get<frmContents>().txtQuestion->SetText("Where is the intake strainer fitted?");
  m.cmdFindFast->Push();
};
// Chapter switching to Pumps again: the marks are emptied and the cursor opened anew.
const Command Switch = [](frmMain& m) {
  for (int i = 0; i < m.cmb1->ListCount(); ++i)
    if (m.cmb1->List(i) == "Pumps") return m.cmb1->SetListIndex(i);
};
// A finder that finds nothing leaves an empty set on view (it clears every tag, so it
// comes after the finder cases).
const Command EmptySet = [](frmMain& m) {
  ASSERT_TRUE(m.KT9D.SQLExecute("UPDATE Questions SET Memo = ''"));
  m.FindNew();
};
// The answer at the position on view (the fixture's mode uses the Answer button).
const Command Answer = [](frmMain& m) {
  m.optA->SetValue(true);
  m.cmdAnswer2->Push();
};

TEST_F(MarksWalkTest, EveryWalkLeavesTheMarksOnTheRowOfThePositionShown) {
  struct Case {
    const char* name;
    std::vector<Command> commands;
    const char* set;  // txtSet
    const char* key;  // txtKey: the Mark row's ID
    const char* mark;  // lblX
    int position;  // the cursor's position (0-based)
  };
  const Case cases[] = {
      {"opening", {}, "1", "1", "", 0},
      {"Next, Next", {Next, Next}, "3", "3", "X", 2},
      {"Next, Back", {Next, Back}, "1", "1", "", 0},
      {"Back at the first", {Back}, "1", "1", "", 0},
      {"Last", {Last}, "4", "4", "", 3},
      {"Last, Back", {Last, Back}, "3", "3", "X", 2},
      {"Last, Next at the end", {Last, Next}, "4", "4", "", 3},
      {"Next, Last, First", {Next, Last, First}, "1", "1", "", 0},
      {"a finder from position 3", {Next, Next, FinderNew}, "1", "1", "", 0},
      {"a finder, then Next", {Next, Next, FinderNew, Next}, "2", "2", "X", 1},
      {"the jump", {Next, Jump}, "4", "4", "", 3},
      {"the jump, Back", {Jump, Back}, "3", "3", "X", 2},
      {"chapter switched: marks emptied", {Next, Switch, Next, Next}, "3", "3", "", 2},
      {"an empty set", {Next, EmptySet}, "0", "1", "", 0},
      {"an answer at position 4", {Last, Answer}, "4", "4", "X", 3},
      {"an answer, away and back", {Answer, Next, Back}, "1", "1", "X", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmMain& m = OpenSession("Pumps", "3Ch");
    for (const Command& command : c.commands) command(m);
    EXPECT_EQ(m.txtSet->Text(), c.set);
    EXPECT_EQ(m.txtKey->Text(), c.key);
    EXPECT_EQ(m.lblX->Text(), c.mark);
    EXPECT_EQ(m.wq->Position(), c.position);
    EXPECT_EQ(m.wq->Field("ID"), c.key);
    m.Close();
    fw::App::Instance().ResetForTests();
    // Every case starts from the same marks.
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = CASE WHEN ID IN (2, 3) THEN 'X' ELSE '' END WHERE ID <= 8"));
  }
}

}  // namespace
