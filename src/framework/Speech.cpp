#include "framework/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <deque>
#include <memory>

namespace fw {

namespace {

SpeechSink* gSink = nullptr;

// The synthesiser is started once, in synchronous mode, and never switched to another
// mode: texts become samples in memory and Qt's audio output plays them. The queue
// and interruptions are therefore ours, and a machine without an audio device simply
// plays nothing.
int gRate = 0;  // 0: not started yet; -1: unavailable
std::vector<std::int16_t>* gCapture = nullptr;

int CaptureSamples(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0 && gCapture) gCapture->insert(gCapture->end(), wav, wav + count);
  return 0;  // go on
}

bool StartEngine() {
  if (gRate == 0) {
    gRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (gRate <= 0) gRate = -1;
    else espeak_SetSynthCallback(&CaptureSamples);
  }
  return gRate > 0;
}

std::vector<std::int16_t> Synthesize(const QString& text) {
  std::vector<std::int16_t> samples;
  if (!StartEngine()) return samples;
  gCapture = &samples;
  const QByteArray utf8 = text.toUtf8();
  espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
               nullptr, nullptr);
  espeak_Synchronize();
  gCapture = nullptr;
  return samples;
}

// Plays queued texts one after another through the default audio output.
class Player {
 public:
  void Say(const QString& text, bool interrupt) {
    if (interrupt) {
      mQueue.clear();
      StopCurrent();
    }
    if (text.trimmed().isEmpty()) return;
    mQueue.push_back(text);
    if (!mSink) PlayNext();
  }

 private:
  void StopCurrent() {
    if (!mSink) return;
    QAudioSink* sink = mSink.release();
    sink->disconnect();
    sink->stop();
    sink->deleteLater();
    mBuffer.reset();
  }

  void PlayNext() {
    while (!mQueue.empty() && !mSink) {
      const QString text = mQueue.front();
      mQueue.pop_front();
      const QAudioDevice device = QMediaDevices::defaultAudioOutput();
      if (device.isNull()) {
        mQueue.clear();  // no audio device: silence
        return;
      }
      const auto samples = Synthesize(text);
      if (samples.empty()) continue;
      QAudioFormat format;
      format.setSampleRate(gRate);
      format.setChannelCount(1);
      format.setSampleFormat(QAudioFormat::Int16);
      mBuffer = std::make_unique<QBuffer>();
      mBuffer->setData(reinterpret_cast<const char*>(samples.data()),
                       static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
      mBuffer->open(QIODevice::ReadOnly);
      mSink = std::make_unique<QAudioSink>(device, format);
      QObject::connect(mSink.get(), &QAudioSink::stateChanged, [this](QAudio::State state) {
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && mSink && mSink->error() != QAudio::NoError)) {
          StopCurrent();
          PlayNext();
        }
      });
      mSink->start(mBuffer.get());
      if (mSink->error() != QAudio::NoError) StopCurrent();
    }
  }

  std::deque<QString> mQueue;
  std::unique_ptr<QAudioSink> mSink;
  std::unique_ptr<QBuffer> mBuffer;
};

// Never destroyed: an audio output must not outlive the application object at exit.
Player& ThePlayer() {
  static Player* player = new Player;
  return *player;
}

}  // namespace

void SetSpeechSink(SpeechSink* sink) { gSink = sink; }

void Speak(const QString& text, bool interrupt) {
  if (gSink) {
    gSink->Speak(text, interrupt);
    return;
  }
  ThePlayer().Say(text, interrupt);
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
  auto samples = Synthesize(text);
  if (sampleRate) *sampleRate = gRate > 0 ? gRate : 0;
  return samples;
}

}  // namespace fw
