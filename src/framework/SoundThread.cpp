#include "framework/SoundThread.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace fw {

namespace {

std::uint32_t Be32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return (std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) | (std::uint32_t(u[2]) << 8) | u[3];
}
unsigned Be16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return (unsigned(u[0]) << 8) | u[1];
}
// The 80-bit extended number AIFF stores its sample rate in.
double Extended(const char* p) {
  const int exponent = int(Be16(p) & 0x7FFF);
  const std::uint64_t mantissa = (std::uint64_t(Be32(p + 2)) << 32) | Be32(p + 6);
  return std::ldexp(double(mantissa), exponent - 16383 - 63);
}

// One sound on the sound thread: its samples and the output playing them.
struct Playing {
  QBuffer buffer;
  std::unique_ptr<QAudioSink> sink;
};

// The thread lives as long as the application; the outputs it made end on it. It is
// deleted only once it has ended (see SoundThread::End).
class Worker : public QThread {
 public:
  Worker() : context(new QObject) {
    setObjectName(QStringLiteral("sound"));
    // The thread object itself belongs to the UI thread: work is sent to this one.
    context->moveToThread(this);
    start();
  }
  QObject* context;  // lives on the sound thread; calls queued to it run there
  std::map<std::uint64_t, std::unique_ptr<Playing>> playing;  // touched on this thread only

 protected:
  void run() override {
    exec();
    playing.clear();
    delete context;
  }
};

std::atomic<bool> gHoldSetUps{false};
std::atomic<int> gStarted{0};
std::atomic<int> gSetUpsEnded{0};
std::atomic<std::uint64_t> gNextTicket{1};

struct Cancels {
  std::map<std::uint64_t, std::shared_ptr<std::atomic<bool>>> byTicket;  // UI thread only
};
Cancels& UiCancels() {
  static Cancels c;
  return c;
}

Worker* gWorker = nullptr;  // made on the first sound, in the application's lifetime

// Owned by the application: a program that did not end the sound thread itself has it
// ended when the application object goes.
class Ender : public QObject {
 public:
  explicit Ender(QObject* app) : QObject(app) {}
  ~Ender() override { (void)SoundThread::End(); }
};

Worker* TheWorker() {
  if (!gWorker) {
    gWorker = new Worker;
    new Ender(QCoreApplication::instance());
  }
  return gWorker;
}

// Ends a sound on the sound thread.
void EndOnWorker(Worker* w, std::uint64_t ticket) {
  auto it = w->playing.find(ticket);
  if (it == w->playing.end()) return;
  it->second->sink->stop();
  w->playing.erase(it);
}

void SetUpOnWorker(Worker* w, std::uint64_t ticket, const QString& path,
                   const std::shared_ptr<std::atomic<bool>>& cancelled, std::function<void()> finished) {
  struct Ended {
    ~Ended() { gSetUpsEnded.fetch_add(1); }
  } ended;
  while (gHoldSetUps.load()) QThread::msleep(5);
  if (*cancelled) return;
  QFile file(path);
  DecodedSound sound;
  if (!file.open(QIODevice::ReadOnly) || !DecodeAiff(file.readAll(), &sound)) return;
  QAudioFormat format;
  format.setSampleRate(sound.rate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  auto p = std::make_unique<Playing>();
  p->buffer.setData(sound.samples);
  p->buffer.open(QIODevice::ReadOnly);
  p->sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
  if (*cancelled) return;
  QAudioSink* sink = p->sink.get();
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [w, ticket, sink, finished](QAudio::State s) {
    // Idle: every sample has been played. Stopped with an error: no audio device, a
    // silent sound that needs no end. Ending the output is left to the next turn of the
    // thread's loop, outside the output's own signal.
    const bool played = s == QAudio::IdleState;
    if (!played && !(s == QAudio::StoppedState && sink->error() != QAudio::NoError)) return;
    QMetaObject::invokeMethod(w->context, [w, ticket] { EndOnWorker(w, ticket); }, Qt::QueuedConnection);
    if (played) QMetaObject::invokeMethod(QCoreApplication::instance(), finished, Qt::QueuedConnection);
  });
  sink->start(&p->buffer);
  gStarted.fetch_add(1);
  w->playing[ticket] = std::move(p);
  // Stopped while the output was starting: nothing has reached the ear yet.
  if (*cancelled) EndOnWorker(w, ticket);
}

}  // namespace

bool DecodeAiff(const QByteArray& data, DecodedSound* out) {
  const char* d = data.constData();
  const qsizetype n = data.size();
  if (n < 12 || std::memcmp(d, "FORM", 4) != 0 || std::memcmp(d + 8, "AIFF", 4) != 0) return false;
  int channels = 0, bits = 0;
  std::uint32_t frames = 0;
  double rate = 0;
  const char* ssnd = nullptr;
  std::uint32_t ssndSize = 0;
  for (qsizetype at = 12; at + 8 <= n;) {
    const std::uint32_t size = Be32(d + at + 4);
    const char* body = d + at + 8;
    if (size > std::uint64_t(n - at - 8)) return false;
    if (std::memcmp(d + at, "COMM", 4) == 0 && size >= 18) {
      channels = int(Be16(body));
      frames = Be32(body + 2);
      bits = int(Be16(body + 6));
      rate = Extended(body + 8);
    } else if (std::memcmp(d + at, "SSND", 4) == 0 && size >= 8) {
      const std::uint32_t offset = Be32(body);
      if (offset > size - 8) return false;
      ssnd = body + 8 + offset;
      ssndSize = size - 8 - offset;
    }
    at += 8 + qsizetype(size) + (size & 1);
  }
  if (!ssnd || channels < 1 || channels > 8 || (bits != 8 && bits != 16) || !(rate >= 1000 && rate <= 384000))
    return false;
  const std::uint32_t bytes = std::uint32_t(bits / 8) * std::uint32_t(channels);
  const std::uint32_t count = std::min<std::uint32_t>(frames, ssndSize / bytes) * std::uint32_t(channels);
  out->rate = int(std::lround(rate));
  out->channels = channels;
  out->samples.resize(qsizetype(count) * 2);
  auto* s = reinterpret_cast<std::int16_t*>(out->samples.data());
  for (std::uint32_t i = 0; i < count; ++i)
    s[i] = bits == 16 ? std::int16_t(Be16(ssnd + 2 * i)) : std::int16_t(std::int8_t(ssnd[i]) * 256);
  return true;
}

std::uint64_t SoundThread::Play(const QString& path, std::function<void()> finished) {
  const std::uint64_t ticket = gNextTicket.fetch_add(1);
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  UiCancels().byTicket[ticket] = cancelled;
  // Runs on the UI thread: a sound stopped in the meantime has no end to report.
  auto ended = [ticket, finished = std::move(finished)] {
    if (UiCancels().byTicket.erase(ticket) && finished) finished();
  };
  Worker* w = TheWorker();
  QMetaObject::invokeMethod(
      w->context, [w, ticket, path, cancelled, ended] { SetUpOnWorker(w, ticket, path, cancelled, ended); },
      Qt::QueuedConnection);
  return ticket;
}

void SoundThread::Stop(std::uint64_t ticket) {
  auto& cancels = UiCancels().byTicket;
  auto it = cancels.find(ticket);
  if (it == cancels.end()) return;
  *it->second = true;
  cancels.erase(it);
  Worker* w = TheWorker();
  QMetaObject::invokeMethod(w->context, [w, ticket] { EndOnWorker(w, ticket); }, Qt::QueuedConnection);
}

bool SoundThread::End(int deadlineMs) {
  if (!gWorker) return true;
  gWorker->quit();
  // A thread still held by the back end is left running, never joined: nothing of the
  // student's work is on it.
  if (!gWorker->wait(QDeadlineTimer(deadlineMs))) return false;
  delete gWorker;
  gWorker = nullptr;
  return true;
}

void SoundThread::HoldSetUpsForTests(bool hold) { gHoldSetUps = hold; }
int SoundThread::SoundsStartedForTests() { return gStarted.load(); }
int SoundThread::SetUpsEndedForTests() { return gSetUpsEnded.load(); }

}  // namespace fw
