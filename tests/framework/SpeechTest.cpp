// Speech through the seam and through the real synthesiser, and the web seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TestBase.h"
#include "framework/Speech.h"
#include "framework/Web.h"

namespace {

class SpeechTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    fw::SetSpeechSink(&sink);
  }
  void TearDown() override {
    fw::SetSpeechSink(nullptr);
    HwTest::TearDown();
  }
  fw::RecordingSpeechSink sink;
};

TEST_F(SpeechTest, CallsWithoutInterruptQueueAndAnInterruptReplacesTheQueue) {
  fw::Speak("Question one", false);
  fw::Speak("Answer A", false);
  EXPECT_EQ(sink.Queue(), (std::vector<QString>{"Question one", "Answer A"}));

  fw::Speak("Correct", true);
  EXPECT_EQ(sink.Queue(), std::vector<QString>{"Correct"});

  fw::Speak(" ", true);  // a single blank with interrupt only stops
  EXPECT_TRUE(sink.Queue().empty());

  const std::vector<std::pair<QString, bool>> expected = {
      {"Question one", false}, {"Answer A", false}, {"Correct", true}, {" ", true}};
  EXPECT_EQ(sink.Calls(), expected);
}

TEST_F(SpeechTest, EspeakSynthesisesAPhraseIntoMemory) {
  int rate = 0;
  const auto samples = fw::SynthesizeToMemory("Charge the hose line", &rate);
  ASSERT_GT(rate, 8000);
  // Well over a quarter of a second of sound, and not silence.
  EXPECT_GT(static_cast<int>(samples.size()), rate / 4);
  const auto loudest = std::max_element(samples.begin(), samples.end(),
                                        [](auto a, auto b) { return std::abs(a) < std::abs(b); });
  EXPECT_GT(std::abs(*loudest), 1000);
  // The seam stays in charge afterwards.
  fw::Speak("still recorded", false);
  EXPECT_EQ(sink.Calls().back().first, "still recorded");
}

TEST_F(SpeechTest, RealSynthesiserWithoutAnAudioDeviceIsSilentNotAnError) {
  fw::SetSpeechSink(nullptr);
  fw::Speak("Pump engaged", false);
  fw::Speak("Water on the fire", false);
  fw::Speak(" ", true);
  // Memory synthesis still works after playback was started and stopped.
  EXPECT_FALSE(fw::SynthesizeToMemory("Ladder up").empty());
  fw::Speak("Again", true);
  fw::SetSpeechSink(&sink);
}

TEST_F(SpeechTest, WebAddressesGoThroughTheOpener) {
  QStringList opened;
  fw::SetURLOpener([&](const QString& url) { opened << url; });
  fw::ShowURL(fw::kMakerSite + "/UserGuide.pdf");
  fw::ShowURL(fw::kMakerSite + "/video1");
  fw::SetURLOpener({});
  EXPECT_EQ(opened, QStringList({fw::kMakerSite + "/UserGuide.pdf", fw::kMakerSite + "/video1"}));
  EXPECT_TRUE(fw::kMakerSite.startsWith("https://"));
}

}  // namespace
