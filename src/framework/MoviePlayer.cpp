// Movie players.

#include "framework/MoviePlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "framework/Database.h"
#include "framework/LineEnds.h"
#include "framework/SoundThread.h"

namespace fw {

// Created on the first successful OpenFile and reused for later files. The video and bar widgets
// are children of mWidget, while the struct itself owns the player and its audio output.
struct MoviePlayer::Media {
  QMediaPlayer player;
  QAudioOutput audio;
  QVideoWidget* video = nullptr;
  QWidget* bar = nullptr;  // the controller: play/pause and position
  QToolButton* play = nullptr;
  QSlider* position = nullptr;
};

// Starts with an empty margin-less column that OpenFile later fills, with the video above and the
// controller bar below it.
MoviePlayer::MoviePlayer() : RectControl(new QWidget) {
  auto* layout = new QVBoxLayout(mWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

// Stopping the ticket drops the end-of-sound report, whose lambda holds this.
MoviePlayer::~MoviePlayer() {
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  if (mMedia) mMedia->player.stop();
}

// Stop clears any ticket and pauses a movie first. A rejected path returns false with the source
// cleared, and the media backend is never touched for a sound.
bool MoviePlayer::OpenSound(const QString& path) {
  Stop();
  mSource.clear();
  if (path.isEmpty() || !QFileInfo(path).isFile() || HeldByThisProgram(path)) return false;
  mSoundOnly = true;
  mSource = path;
  return true;
}

// Clears the sound-only state before checking the path. A failed open leaves mSource empty, so
// Play does nothing.
bool MoviePlayer::OpenFile(const QString& path) {
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  mSoundTicket = 0;
  mSoundOnly = false;
  mSource.clear();
  mPlaying = false;
  // A missing movie is silent, and so is the study file (never opened outside the engine).
  if (path.isEmpty() || !QFileInfo(path).isFile() || HeldByThisProgram(path)) return false;
  if (!mMedia) {
    mMedia = std::make_unique<Media>();
    mMedia->player.setAudioOutput(&mMedia->audio);
    Media* m = mMedia.get();
    m->video = new QVideoWidget(mWidget);
    m->video->hide();  // a sound draws nothing
    static_cast<QVBoxLayout*>(mWidget->layout())->addWidget(m->video, 1);
    m->player.setVideoOutput(m->video);
    // The controller bar under the picture, shown while a movie with pictures is open.
    m->bar = new QWidget(mWidget);
    auto* row = new QHBoxLayout(m->bar);
    row->setContentsMargins(2, 0, 2, 0);
    m->play = new QToolButton(m->bar);
    m->play->setText(QStringLiteral("\u25B6"));
    m->position = new QSlider(Qt::Horizontal, m->bar);
    row->addWidget(m->play);
    row->addWidget(m->position, 1);
    m->bar->hide();
    mWidget->layout()->addWidget(m->bar);
    // The picture and the controller bar are shown only for a source with pictures, and the bar
    // also needs Controller. The flag is read only when this signal fires.
    QObject::connect(&m->player, &QMediaPlayer::hasVideoChanged, m->video, [this, m](bool hasVideo) {
      m->video->setVisible(hasVideo);
      m->bar->setVisible(hasVideo && mController);
    });
    QObject::connect(m->play, &QToolButton::clicked, m->play, [this] { IsPlaying() ? Stop() : Play(); });
    // mPlaying follows the backend's reported state, so a movie reaching its end or being paused
    // clears it.
    QObject::connect(&m->player, &QMediaPlayer::playbackStateChanged, m->play, [this, m](QMediaPlayer::PlaybackState s) {
      mPlaying = s == QMediaPlayer::PlayingState;
      m->play->setText(mPlaying ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6"));
    });
    // Both the duration and the position are in milliseconds and are cast to int for the slider.
    QObject::connect(&m->player, &QMediaPlayer::durationChanged, m->position,
                     [m](qint64 d) { m->position->setRange(0, int(d)); });
    QObject::connect(&m->player, &QMediaPlayer::positionChanged, m->position, [m](qint64 p) {
      // Leaves the slider alone while the user drags it.
      if (!m->position->isSliderDown()) m->position->setValue(int(p));
    });
    // A drag seeks live, at every step the slider moves.
    QObject::connect(m->position, &QSlider::sliderMoved, &m->player, [m](int v) { m->player.setPosition(v); });
    // A file the media backend cannot read is no movie: nothing shows, nothing fails.
    QObject::connect(&m->player, &QMediaPlayer::errorOccurred, m->video, [this, m] {
      m->video->hide();
      m->bar->hide();
      mPlaying = false;
    });
  }
  mSource = path;
  mMedia->player.setSource(QUrl::fromLocalFile(path));
  return true;
}

// Each call restarts the sound under a new ticket, after stopping the old one. The end callback
// clears mPlaying.
void MoviePlayer::Play() {
  if (mSoundOnly && !mSource.isEmpty()) {
    if (mSoundTicket) SoundThread::Stop(mSoundTicket);
    mPlaying = true;
    // Stopping or destroying the player drops the report of the sound's end.
    mSoundTicket = SoundThread::Play(mSource, [this] { mPlaying = false; });
    return;
  }
  if (!mMedia || mSource.isEmpty()) return;
  mPlaying = true;
  mMedia->player.play();
}

// A movie is paused rather than stopped, so the next Play resumes from the same position.
void MoviePlayer::Stop() {
  mPlaying = false;
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  mSoundTicket = 0;
  if (mMedia) mMedia->player.pause();
}

bool MoviePlayer::IsPlaying() const { return mPlaying; }

// Controller is the only property stored here. The other listed design properties are accepted and
// ignored, and anything else goes to RectControl.
bool MoviePlayer::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Controller") SetController(DesignBool(value));
  else if (name == "HasStep" || name == "Speaker" || name == "AutoPlay" || name == "Looping" ||
           name == "Palindrome" || name == "AutoResize" || name == "Border")
    {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
