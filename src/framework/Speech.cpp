#include "framework/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>

namespace fw {

namespace {

SpeechSink* gSink = nullptr;

// The synthesiser is one process-wide engine; it is started for playback on the first
// Speak and for synchronous output by SynthesizeToMemory, one mode at a time.
enum class Mode { None, Playback, Memory, Silent };
Mode gMode = Mode::None;
std::vector<std::int16_t>* gCapture = nullptr;

int CaptureSamples(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0 && gCapture) gCapture->insert(gCapture->end(), wav, wav + count);
  return 0;  // go on
}

void Stop() {
  if (gMode == Mode::Playback || gMode == Mode::Memory) espeak_Terminate();
  gMode = Mode::None;
}

bool StartPlayback() {
  if (gMode == Mode::Playback) return true;
  if (gMode == Mode::Silent) return false;
  Stop();
  // No audio device (or no voice data) means silence from here on.
  if (espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) < 0) {
    gMode = Mode::Silent;
    return false;
  }
  gMode = Mode::Playback;
  return true;
}

}  // namespace

void SetSpeechSink(SpeechSink* sink) { gSink = sink; }

void Speak(const QString& text, bool interrupt) {
  if (gSink) {
    gSink->Speak(text, interrupt);
    return;
  }
  if (!StartPlayback()) return;
  if (interrupt) espeak_Cancel();
  const QByteArray utf8 = text.toUtf8();
  if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8, nullptr, nullptr) != EE_OK) {
    // The device went away or cannot be opened: stay silent rather than fail.
    Stop();
    gMode = Mode::Silent;
  }
}

void RecordingSpeechSink::Speak(const QString& text, bool interrupt) {
  mCalls.emplace_back(text, interrupt);
  if (interrupt) mQueue.clear();
  if (!text.trimmed().isEmpty()) mQueue.push_back(text);
}

void RecordingSpeechSink::Clear() {
  mCalls.clear();
  mQueue.clear();
}

std::vector<std::int16_t> SynthesizeToMemory(const QString& text, int* sampleRate) {
  std::vector<std::int16_t> samples;
  const bool wasSilent = gMode == Mode::Silent;
  Stop();
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate > 0) {
    gMode = Mode::Memory;
    if (sampleRate) *sampleRate = rate;
    espeak_SetSynthCallback(&CaptureSamples);
    gCapture = &samples;
    const QByteArray utf8 = text.toUtf8();
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    gCapture = nullptr;
  }
  Stop();
  if (wasSilent) gMode = Mode::Silent;
  return samples;
}

}  // namespace fw
