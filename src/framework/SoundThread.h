#pragma once
// Short sounds without pictures (the start-up chime), played by an audio output that
// lives on a thread of its own. The media back-end that plays movies takes seconds to
// ready itself the first time in a fresh home; an audio output fed with the sound's
// samples readies itself in milliseconds, and doing even that on the sound thread keeps
// every click of the student free of it. Nothing the program does waits for a sound.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace fw {

class SoundThread {
 public:
  // Starts playing the sound file and returns at once with a ticket for Stop; the file
  // is read, decoded and handed to the audio output on the sound thread. A missing or
  // unreadable file, or a machine without audio, is silent. `finished` runs on the UI
  // thread when the sound has played to its end (never after Stop).
  static std::uint64_t Play(const QString& path, std::function<void()> finished = {});
  // Ends the sound at once. A sound whose set-up finishes after this is never heard.
  static void Stop(std::uint64_t ticket);

  // Ends the sound thread at the program's end, waiting at most deadlineMs for it; false
  // when the audio back end still holds it (an audio server that takes the connection and
  // never answers holds it for half a minute, asking for the output device). The back
  // end's own clean-up at exit then waits for it too, so the caller ends the process
  // without that clean-up. Later sounds start a new thread.
  static bool End(int deadlineMs = 500);

  // Test seams: holding every sound's set-up on the sound thread until released (a slow
  // audio set-up), how many sounds have had their samples handed to an audio output, and
  // how many set-ups have ended (started or not).
  static void HoldSetUpsForTests(bool hold);
  static int SoundsStartedForTests();
  static int SetUpsEndedForTests();
};

// The samples of a 16- or 8-bit PCM AIFF file as signed 16-bit samples in the machine's
// order; false for anything else.
struct DecodedSound {
  int rate = 0;
  int channels = 0;
  QByteArray samples;
};
bool DecodeAiff(const QByteArray& file, DecodedSound* out);

}  // namespace fw
