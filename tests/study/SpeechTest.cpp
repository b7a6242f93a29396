// What the study window says: the spoken verdict, Read in the answer modes, Stop, the
// teach button and the voice-assist switch, heard through the recording speech sink.

#include <QString>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "TestBase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

using Calls = std::vector<std::pair<QString, bool>>;
// A stop appears in the sink's record as a one-space text with its flag set; ordinary speech
// leaves the flag clear, as Q builds it, so a stop can never be mistaken for spoken text.
const std::pair<QString, bool> kStop{" ", true};

std::pair<QString, bool> Q(const QString& text) { return {text, false}; }

class SessionSpeechTest : public HwTest {
 protected:
  // The recording sink is installed before the window is fetched and filled, and cleared last, so
  // each test compares only the speech its own actions cause.
  void SetUp() override {
    HwTest::SetUp();
    hwtest::InstallFixtureDatabase();
    fw::SetSpeechSink(&sink);
    w = &fw::Get<frmMain>();
    w->txtQuestion->SetText("Which pump part primes?");
    w->txtA->SetText("Impeller");
    w->txtB->SetText("Volute");
    w->txtC->SetText("Pump");
    w->txtD->SetText("All the above.");
    w->txtTeach->SetText("Priming removes air.");
    sink.Clear();
  }
  // The sink is a member of the fixture and dies with it, so it is unhooked before the base
  // teardown.
  void TearDown() override {
    fw::SetSpeechSink(nullptr);
    HwTest::TearDown();
  }
  fw::RecordingSpeechSink sink;
  frmMain* w = nullptr;
};

// Verdict and letter are both matched in any case ("INCORRECT", "c"). A wrong verdict names the
// letter and then reads that answer's text, while an empty letter gives only "Incorrect!". A
// verdict that is neither word, or is empty, says nothing. The C line has no trailing space,
// unlike the others.
TEST_F(SessionSpeechTest, VerdictSaysCorrectOrIncorrectAndTheRightAnswer) {
  const struct {
    const char *verdict, *letter;
    Calls said;
  } cases[] = {
      {"Correct", "B", {Q("Correct!")}},
      {"Incorrect", "A", {Q("Incorrect!"), Q("The Correct Answer was A! "), Q("Impeller")}},
      {"Incorrect", "B", {Q("Incorrect!"), Q("The Correct Answer was B! "), Q("Volute")}},
      {"Incorrect", "C", {Q("Incorrect!"), Q("The Correct Answer was C!"), Q("Pump")}},
      {"Incorrect", "D", {Q("Incorrect!"), Q("The Correct Answer was D! "), Q("All the above.")}},
      {"Incorrect", "", {Q("Incorrect!")}},
      {"INCORRECT", "c", {Q("Incorrect!"), Q("The Correct Answer was C!"), Q("Pump")}},
      {"", "A", {}},
      {"Maybe", "A", {}},
  };
  // Cleared per case, so each expectation holds only that case's calls.
  for (const auto& c : cases) {
    sink.Clear();
    w->txtSA->SetText(c.verdict);
    w->txtAnswer->SetText(c.letter);
    w->CallSpeak();
    EXPECT_EQ(sink.Calls(), c.said) << c.verdict << " " << c.letter;
  }
}

// Reading first stops earlier speech, then says the question, each letter with "!" and each answer
// with "." appended. So "All the above." becomes "All the above.." and the emptied B becomes ".".
TEST_F(SessionSpeechTest, ReadStopsEarlierSpeechThenReadsQuestionAndLetteredAnswers) {
  w->txtOption->SetText(data::kModeUseAnswerButton);
  w->txtB->SetText("");  // an empty answer still gets its letter and full stop
  w->cmdRead->Push();
  const Calls said = {kStop,     Q("Which pump part primes?"), Q("A!"), Q("Impeller."), Q("B!"), Q("."),
                      Q("C!"),   Q("Pump."),                   Q("D!"), Q("All the above..")};
  EXPECT_EQ(sink.Calls(), said);
}

// In this mode letter C reads only its answer. Letter D with the text "All the above." reads all
// four answers, but any other D text is read alone, and no letter reads only the question.
TEST_F(SessionSpeechTest, ReadInShowOnlyCorrectModeQueuesQuestionAndCorrectAnswerOnly) {
  w->txtOption->SetText(data::kModeShowOnlyCorrect);
  const struct {
    const char *letter, *d;
    Calls said;
  } cases[] = {
      {"C", "All the above.", {Q("Which pump part primes?"), Q("Pump.")}},
      {"D", "All the above.",
       {Q("Which pump part primes?"), Q("Impeller."), Q("Volute."), Q("Pump."), Q("All the above..")}},
      {"D", "All of the above", {Q("Which pump part primes?"), Q("All of the above.")}},
      {"", "All the above.", {Q("Which pump part primes?")}},
  };
  for (const auto& c : cases) {
    sink.Clear();
    w->txtAnswer->SetText(c.letter);
    w->txtD->SetText(c.d);
    w->cmdRead->Push();
    EXPECT_EQ(sink.Calls(), c.said) << c.letter << " " << c.d;
  }
  // No stop call: a reading still going on is followed, not cut off.
  sink.Clear();
  w->txtAnswer->SetText("C");
  w->cmdRead->Push();
  w->cmdRead->Push();
  // Two readings of two items each (question and "Pump."); without a stop, the second is queued
  // behind the first.
  EXPECT_EQ(sink.Queue().size(), 4u);
}

// Stop records exactly one stop call. Teach cuts off speech still queued, so only its own text is
// left.
TEST_F(SessionSpeechTest, StopAndTeachCutOffSpeechTeachThenReadsItsText) {
  w->cmdStop->Push();
  EXPECT_EQ(sink.Calls(), Calls{kStop});
  sink.Clear();
  fw::Speak("still talking", false);
  w->cmdTeach2->Push();
  EXPECT_EQ(sink.Queue(), std::vector<QString>{"Priming removes air."});
}

// The label starts unticked and each MouseDown flips the check box, with no speech either way.
TEST_F(SessionSpeechTest, VoiceAssistLabelSwitchesTheCheckBoxAndSaysNothing) {
  EXPECT_FALSE(w->chkSpeak->Value());
  fw::EventArgs e;
  w->lblSpeak->Raise("MouseDown", e);
  EXPECT_TRUE(w->chkSpeak->Value());
  w->lblSpeak->Raise("MouseDown", e);
  EXPECT_FALSE(w->chkSpeak->Value());
  EXPECT_TRUE(sink.Calls().empty());
}

}  // namespace
