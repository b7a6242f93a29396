#pragma once
// Movie players: a movie with its controller bar, or a sound without pictures.

#include <cstdint>
#include <memory>

#include "framework/Control.h"

namespace fw {

class MoviePlayer : public RectControl {
 public:
  MoviePlayer();
  ~MoviePlayer() override;
  QString ClassName() const override { return "MoviePlayer"; }
  // Opens a movie or sound file; a missing file or no media backend is silent.
  bool OpenFile(const QString& path);
  // Opens a sound without pictures (an AIFF file) that an audio output plays on the
  // sound thread: readying it never holds the window (see SoundThread). A missing file
  // is false; an unplayable one is silent.
  bool OpenSound(const QString& path);
  void Play();
  void Stop();
  bool IsPlaying() const;
  QString Source() const { return mSource; }
  bool Controller() const { return mController; }
  void SetController(bool c) { mController = c; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  struct Media;
  std::unique_ptr<Media> mMedia;
  QString mSource;
  bool mController = true;
  bool mPlaying = false;
  bool mSoundOnly = false;
  std::uint64_t mSoundTicket = 0;
};

}  // namespace fw
