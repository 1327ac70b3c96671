/*
 * Plays one sound at a time by handing the mixer a WaveVoice and remembering it in current_, which
 * is touched only under the mutex. Play releases the lock before a synchronous wait, so another
 * thread can stop or replace the sound meanwhile. StopLocked expects its caller to hold the lock.
 */
#include "platform/wave_player.h"

#include <chrono>
#include <thread>

#include "platform/mci.h"
#include "platform/program_folder.h"
#include "platform/wave_file.h"

namespace tarvolin {

WavePlayer::~WavePlayer() { Stop(); }

bool WavePlayer::Play(const std::string& path, unsigned flags) {
  std::shared_ptr<WaveVoice> voice;
  bool played = false;
  {
    std::lock_guard lock(mutex_);
    if (!mixer_.HasDevice()) return false;
    if ((flags & SND_NOSTOP) != 0 && current_ != nullptr && !current_->Finished()) return false;
    StopLocked();
    WaveData wave;
    std::vector<float> frames;
    if (!path.empty() && LoadWaveFile(FindSoundFile(path), &wave)) frames = ToMixFormat(wave);
    played = !frames.empty();
    voice = std::make_shared<WaveVoice>(played ? std::move(frames) : DefaultBeep());
    current_ = voice;
    mixer_.AddVoice(voice);
  }
  if ((flags & SND_ASYNC) == 0) {
    if (InstantWaits()) {
      voice->Stop();
    } else {
      using namespace std::chrono;
      // The deadline ends the wait even if the mixer stops pulling frames; 1000LL keeps the
      // product in 64 bits.
      const auto limit =
          steady_clock::now() + seconds(1) + milliseconds(1000LL * voice->FrameCount() / kMixRate);
      while (!voice->Finished() && steady_clock::now() < limit) {
        std::this_thread::sleep_for(milliseconds(5));
      }
    }
    std::lock_guard lock(mutex_);
    // Another Play may have replaced the voice during the wait, and its sound must go on.
    if (current_ == voice) StopLocked();
  }
  return played;
}

bool WavePlayer::Playing() {
  std::lock_guard lock(mutex_);
  return current_ != nullptr && !current_->Finished();
}

void WavePlayer::Stop() {
  std::lock_guard lock(mutex_);
  StopLocked();
}

void WavePlayer::StopLocked() {
  if (current_ == nullptr) return;
  current_->Stop();
  mixer_.RemoveVoice(current_);
  current_.reset();
}

}  // namespace tarvolin
