// The simulated exam window as designed. Edit the rows, not the layout code.

#include "practice/PracticeDesigns.h"

namespace {

// The explanatory text: five paragraphs, one empty line between them.
const char* const kAboutThisTest =
    "Many EMT candidates who are seeking a National Registry Certification are usually anxious about the written exam "
    "because it is known to be much more difficult than their class exams, and are based heavily on scenario "
    "questions. Many EMT students are under the false impression that if they study using scenario-based questions, "
    "they will perform better on their exam.\r\r"
    "This program sets out to make you a capable EMT first and a good test taker second. Becoming a great EMT should "
    "be your number 1 priority. To help you achieve that goal, we covered the textbook cover to cover and have created "
    "2106 questions. We firmly believe that if you have mastered the information within the text, and test that "
    "knowledge through our software, you can handle any scenario based exam the National Registry gives you.\r\r"
    "This edition includes almost 150 scenario-based questions and, as a bonus, a 100-question practice test in the "
    "registry\u2019s style that weights its categories as the registry\u2019s test does. You can take the test category by "
    "category in which the high score is recorded for each category, or you can take the test that includes all "
    "categories.\r\r"
    "A word of caution. This is NOT the National Registry Test! Your test will be completely different.  Use this "
    "only as an exercise to see how you can handle scenario-based questions.  Don\u2019t study these questions and ignore "
    "the other 2000.\r\r"
    "Our software is designed to help you effectively study and prepare for your written exam. It can keep track of "
    "the questions you incorrectly answer, so you can concentrate on your weak points while not wasting time on "
    "information you have already mastered. I encourage you to read the User Guide and view instructional videos "
    "available on our website. Steady practice, a little every day, does more than a long session the night before.";

}  // namespace

// Builds the exam window's rows once, on the first call, into a function-local static, and returns
// that same table to every caller. Each row gives name, kind, parent, left, top, width, height,
// text, two flags, the events to raise and a property list. frmNR::CreateControls binds every name
// here, so a renamed row must be renamed there too. txtRead holds kAboutThisTest, its paragraphs
// split by \r\r, and that text is what cmdRead speaks aloud.
const fw::DesignTable& ExamWindowDesign() {
  using P = std::vector<std::pair<const char*, const char*>>;
  // These property lists are built on every call but read only by the first, when the static table
  // is initialised, so later calls cannot change the rows.
  const P label = {{"Bold", "1"}, {"TextColor", "#ffffff"}, {"Alignment", "left"}};
  // Centred, for the two headings, High Scores over the number column and About This Test over the
  // explanation.
  const P labelCentred = {{"Bold", "1"}, {"TextColor", "#ffffff"}, {"Alignment", "center"}};
  // Read-only and right-aligned: the number column that frmNR::GetScore fills, which is txt1 to
  // txt5 beside the five category labels, then txtScore, txtScore1 and txtTotal.
  const P score = {{"ReadOnly", "1"}, {"Alignment", "right"}};
  // The five category labels are not only captions. GetScore looks their text up, uppercased, in
  // the Chapters table, so retitling one changes which score appears beside it, and the same
  // strings are the list rows frmNR::Event_Open adds. Each score field sits 53 pixels left of its
  // label at the same top, txt1 beside txtAir at 65 and txt3 beside txtTra at 124. The two Line
  // rows repeat one height, 214 and 290, giving rules between the EMS row at 183 and the average
  // at 224, and between All Categories at 258 and the total at 300.
  static const fw::DesignTable table = {
      {"List1", "Listbox", "", 32, 100, 263, 100, "", true, true, "Change DoubleClick", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtChapter", "TextField", "", 32, 66, 263, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "left"}}},
      {"cmdExit", "PushButton", "", 887, 327, 61, 20, "Exit", true, true, "Action", {}},
      {"StaticText1", "Label", "", 32, 40, 267, 20, "Chapter Name", true, true, "", label},
      {"StaticText2", "Label", "", 681, 25, 267, 20, "About This Test", true, true, "", labelCentred},
      {"txtK", "TextField", "", 266, 12, 108, 22, "", false, true, "", {}},
      {"txtLastScore", "TextField", "", 70, 326, 155, 16, "", false, true, "", {}},
      {"txtAir", "Label", "", 386, 65, 285, 20, "NR - Airway, Respiration, And Ventilation", true, true, "", label},
      {"txtHeart", "Label", "", 386, 93, 285, 20, "NR - Cardiology And Resuscitation", true, true, "", label},
      {"txtMed", "Label", "", 386, 154, 285, 20, "NR - Medical And OB-Gyn", true, true, "", label},
      {"txtEMS", "Label", "", 386, 183, 285, 20, "NR - EMS Operations", true, true, "", label},
      {"txt1", "TextField", "", 333, 65, 40, 20, "", true, true, "", score},
      {"txt2", "TextField", "", 333, 93, 40, 20, "", true, true, "", score},
      {"txt4", "TextField", "", 333, 154, 40, 20, "", true, true, "", score},
      {"txt5", "TextField", "", 333, 183, 40, 20, "", true, true, "", score},
      {"StaticText8", "Label", "", 370, 25, 164, 20, "High Scores", true, true, "", labelCentred},
      {"txt3", "TextField", "", 333, 124, 40, 20, "", true, true, "", score},
      {"txtTra", "Label", "", 386, 124, 176, 20, "NR - Trauma", true, true, "", label},
      {"txtAverage", "Label", "", 386, 224, 171, 20, "Average Score", true, true, "", label},
      {"Line1", "Line", "", 331, 214, 555, 214, "", true, true, "", {{"BorderColor", "#ffffff"}, {"BorderWidth", "3"}}},
      {"txtScore", "TextField", "", 333, 225, 40, 20, "", true, true, "", score},
      {"cmdLaunch", "PushButton", "", 106, 214, 115, 20, "Launch Chapter", true, true, "Action", {}},
      {"txtRead", "TextArea", "", 696, 50, 254, 261, kAboutThisTest, true, true, "", {{"ReadOnly", "1"}, {"Multiline", "1"}, {"Styled", "1"}, {"TextSize", "12"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"HideSelection", "1"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}}},
      {"cmdRead", "PushButton", "", 793, 326, 60, 20, "Read", true, true, "Action", {}},
      {"txtAll", "Label", "", 386, 258, 285, 20, "NR - All Categories", true, true, "", label},
      {"txtScore1", "TextField", "", 333, 259, 40, 20, "", true, true, "", score},
      {"txtAll1", "Label", "", 386, 300, 285, 20, "NR - Total Average", true, true, "", label},
      {"txtTotal", "TextField", "", 333, 301, 40, 20, "", true, true, "", score},
      {"Line2", "Line", "", 331, 290, 555, 290, "", true, true, "", {{"BorderColor", "#ffffff"}, {"BorderWidth", "3"}}},
  };
  // A reference to the static: it stays valid for the rest of the program, and every caller shares
  // the one table.
  return table;
}
