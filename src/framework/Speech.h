#pragma once
// Speech through the system synthesiser (libespeak-ng), played asynchronously through
// the desktop's audio output: calls without interrupt queue in order; a call with interrupt cancels what is speaking and what is
// queued, then speaks its text (a single blank with interrupt therefore just stops).
// Without an audio device speech is silent, never an error.

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace fw {

class SpeechSink {
 public:
  virtual ~SpeechSink() = default;
  virtual void Speak(const QString& text, bool interrupt) = 0;
};

// Installs a sink in place of the synthesiser (tests); nullptr restores it.
void SetSpeechSink(SpeechSink* sink);

void Speak(const QString& text, bool interrupt = false);

// A sink that records every call and keeps the queue the synthesiser would hold.
class RecordingSpeechSink : public SpeechSink {
 public:
  void Speak(const QString& text, bool interrupt) override;
  const std::vector<std::pair<QString, bool>>& Calls() const { return mCalls; }
  // What would still be spoken: texts since the last interrupt, in order.
  const std::vector<QString>& Queue() const { return mQueue; }
  void Clear();

 private:
  std::vector<std::pair<QString, bool>> mCalls;
  std::vector<QString> mQueue;
};

// Synthesises text into 16-bit mono samples in memory, without playing it; empty when
// the synthesiser is unavailable. The sample rate goes to *sampleRate when given.
std::vector<std::int16_t> SynthesizeToMemory(const QString& text, int* sampleRate = nullptr);

}  // namespace fw
