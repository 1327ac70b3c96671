#include "platform/midi_voice.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tarvolin {
namespace {

constexpr int kChunkFrames = 1024;
// About -80 dB: below the last bit of the 16-bit output.
constexpr float kInaudible = 1.0e-4f;

}  // namespace

struct MidiVoice::Fluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
};

MidiVoice::MidiVoice(std::string soundfont)
    : soundfont_(std::move(soundfont)), scratch_(kChunkFrames * kMixChannels) {}

MidiVoice::~MidiVoice() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  idle_cv_.notify_all();
  if (loader_.joinable()) loader_.join();
  std::lock_guard lock(mutex_);
  FreeLocked();
}

void MidiVoice::FreeLocked() {
  if (fluid_ == nullptr) return;
  DropPlayerLocked();
  delete_fluid_synth(fluid_->synth);
  delete_fluid_settings(fluid_->settings);
  delete fluid_;
  fluid_ = nullptr;
}

void MidiVoice::Load() {
  std::lock_guard lock(mutex_);
  if (load_started_) return;
  load_started_ = true;
  load_done_ = false;
  // The thread of an earlier load has given its font back and is ending.
  if (loader_.joinable()) loader_.join();
  loader_ = std::thread([this] { LoadNow(); });
}

void MidiVoice::SetKeepLoaded(bool keep) {
  {
    std::lock_guard lock(mutex_);
    keep_loaded_ = keep;
  }
  idle_cv_.notify_all();
}

bool MidiVoice::Loaded() {
  std::lock_guard lock(mutex_);
  return fluid_ != nullptr;
}

void MidiVoice::LoadNow() {
  // FluidSynth reads the samples in an OpenMP team, whose threads then spin for a long while in
  // wait of more work that never comes: the program's processor time at start-up went there.
  // One thread reads them as fast as the disk gives them, and leaves nobody spinning.
  using SetThreads = void (*)(int);
  if (auto set_threads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
    set_threads(1);
  // The game keeps no log: FluidSynth's complaints about a file or a font are not shown.
  fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  Fluid* fluid = nullptr;
  if (!soundfont_.empty()) {
    fluid = new Fluid;
    fluid->settings = new_fluid_settings();
    fluid_settings_setnum(fluid->settings, "synth.sample-rate", kMixRate);
    fluid_settings_setnum(fluid->settings, "synth.gain", 0.4);
    // The file player follows the samples we render, not a system timer.
    fluid_settings_setstr(fluid->settings, "player.timing-source", "sample");
    fluid->synth = new_fluid_synth(fluid->settings);
    if (fluid->synth == nullptr ||
        fluid_synth_sfload(fluid->synth, soundfont_.c_str(), 1) == FLUID_FAILED) {
      if (fluid->synth != nullptr) delete_fluid_synth(fluid->synth);
      delete_fluid_settings(fluid->settings);
      delete fluid;
      fluid = nullptr;
    }
  }
  std::function<void()> started;
  {
    std::lock_guard lock(mutex_);
    fluid_ = fluid;
    load_done_ = true;
    if (!pending_.empty()) {
      if (fluid_ != nullptr && StartLocked(pending_)) started = on_started_;
      pending_.clear();
    }
  }
  loaded_cv_.notify_all();
  if (started) started();
  // The thread stays to give the font back once it is no longer kept and nothing sounds; until
  // then it sleeps (the mixer wakes it when the voice falls silent).
  std::unique_lock lock(mutex_);
  if (fluid_ == nullptr) return;
  idle_cv_.wait(lock, [this] {
    return stopping_ || (!keep_loaded_ && pending_.empty() && silent_.load() && !PlayingLocked());
  });
  if (stopping_) return;
  FreeLocked();
  silent_ = true;
  load_started_ = false;
  load_done_ = false;
}

bool MidiVoice::WaitLoaded(std::chrono::milliseconds limit) {
  Load();
  std::unique_lock lock(mutex_);
  loaded_cv_.wait_for(lock, limit, [this] { return load_done_; });
  return fluid_ != nullptr;
}

bool MidiVoice::Failed() {
  {
    std::lock_guard lock(mutex_);
    if (load_done_) return fluid_ == nullptr;
  }
  std::error_code ec;
  return soundfont_.empty() || !std::filesystem::is_regular_file(soundfont_, ec);
}

void MidiVoice::SetOnStarted(std::function<void()> on_started) {
  std::lock_guard lock(mutex_);
  on_started_ = std::move(on_started);
}

bool MidiVoice::Start(std::string_view smf) {
  Load();
  std::lock_guard lock(mutex_);
  if (!load_done_) {
    pending_.assign(smf);
    return true;
  }
  return fluid_ != nullptr && StartLocked(smf);
}

bool MidiVoice::StartLocked(std::string_view smf) {
  DropPlayerLocked();
  fluid_synth_system_reset(fluid_->synth);
  fluid_player_t* player = new_fluid_player(fluid_->synth);
  if (player == nullptr) return false;
  if (fluid_player_add_mem(player, smf.data(), smf.size()) != FLUID_OK ||
      fluid_player_play(player) != FLUID_OK) {
    delete_fluid_player(player);
    return false;
  }
  fluid_->player = player;
  silent_ = false;
  return true;
}

void MidiVoice::Stop() {
  std::lock_guard lock(mutex_);
  pending_.clear();
  if (fluid_ == nullptr) return;
  DropPlayerLocked();
  fluid_synth_all_sounds_off(fluid_->synth, -1);
}

bool MidiVoice::Playing() {
  std::lock_guard lock(mutex_);
  return PlayingLocked();
}

bool MidiVoice::PlayingLocked() {
  if (!pending_.empty()) return true;
  if (fluid_ == nullptr || fluid_->player == nullptr ||
      fluid_player_get_status(fluid_->player) != FLUID_PLAYER_PLAYING) {
    return false;
  }
  // The player keeps its status for a grace time after the last event so that notes can ring
  // out; the file itself has ended when its last tick has passed. (The length is known only
  // once the first block has been rendered.)
  const int total = fluid_player_get_total_ticks(fluid_->player);
  return total == 0 || fluid_player_get_current_tick(fluid_->player) < total;
}

void MidiVoice::DropPlayerLocked() {
  if (fluid_->player == nullptr) return;
  fluid_player_stop(fluid_->player);
  delete_fluid_player(fluid_->player);
  fluid_->player = nullptr;
}

void MidiVoice::MixInto(float* out, int frames) {
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock() || fluid_ == nullptr) return;
  const int rendered = frames;
  float peak = 0;
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    fluid_synth_write_float(fluid_->synth, n, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
    for (int i = 0; i < n * kMixChannels; ++i) {
      out[i] += scratch_[i];
      peak = std::max(peak, std::fabs(scratch_[i]));
    }
    out += n * kMixChannels;
    frames -= n;
  }
  const bool file_playing =
      fluid_->player != nullptr && fluid_player_get_status(fluid_->player) == FLUID_PLAYER_PLAYING;
  // The player's status outlasts the file's last tick by a grace time; the file has ended when
  // its last tick has passed.
  const int total = file_playing ? fluid_player_get_total_ticks(fluid_->player) : 0;
  const bool file_ended =
      !file_playing || (total > 0 && fluid_player_get_current_tick(fluid_->player) >= total);
  // The last notes' release and the reverb ring on after the file's end, some of them far
  // below hearing: once a quarter of a second has stayed inaudible the voice counts as silent.
  inaudible_frames_ = !file_ended || peak > kInaudible ? 0 : inaudible_frames_ + rendered;
  const bool silent = file_ended && inaudible_frames_ >= kMixRate / 4;
  if (silent && !silent_.exchange(true)) idle_cv_.notify_all();
  silent_ = silent;
}

}  // namespace tarvolin
