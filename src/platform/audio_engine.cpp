#include "platform/audio_engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/audio_engine_capture.h"

namespace tarvolin {
namespace {

// Small enough that a tone starts within a few milliseconds of being queued.
constexpr int kDeviceBufferFrames = 512;
// How long HasDevice waits for a slow sound server before answering "no device".
constexpr auto kOpenWait = std::chrono::seconds(3);

}  // namespace

AudioEngine& AudioEngine::Instance() {
  static AudioEngine engine(Output::kSystemDevice, kRestAfterSilentFrames,
                            std::getenv("TARVOLIN_CAPTURE"));
  return engine;
}

AudioEngine::AudioEngine(Output output, int rest_after_silent_frames)
    : AudioEngine(output, rest_after_silent_frames, nullptr) {}

AudioEngine::AudioEngine(Output output, int rest_after_silent_frames, const char* capture_path)
    : rest_after_silent_frames_(std::max(rest_after_silent_frames, 1)) {
  // Before the device opens, so that the capture holds the very first block.
  if (capture_path != nullptr && *capture_path != '\0') StartCapture(capture_path);
  if (output == Output::kNullDevice) {
    state_ = DeviceState::kNone;
    pacer_ = std::thread([this] { RunNullDevice(); });
    return;
  }
  opener_ = std::thread([this] { OpenDevice(); });
}

AudioEngine::~AudioEngine() {
  {
    // Under the lock, so that a pacer about to wait cannot miss it.
    std::lock_guard lock(rest_mutex_);
    stopping_ = true;
  }
  rest_changed_.notify_all();
  {
    // A sound server that never answers must not keep the program from ending.
    std::unique_lock lock(state_mutex_);
    if (!state_changed_.wait_for(lock, kOpenWait,
                                 [this] { return state_ != DeviceState::kOpening; })) {
      lock.unlock();
      opener_.detach();
      return;
    }
  }
  if (opener_.joinable()) opener_.join();
  if (pacer_.joinable()) pacer_.join();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  StopCapture();
}

void AudioEngine::OpenDevice() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tarvolin");
  // The audio subsystem brings up SDL's events, whose handlers would turn SIGINT and SIGTERM
  // into quit events that nobody reads: the program could then no longer be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  uint32_t device = 0;
  int frames = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = [](void* self, Uint8* stream, int bytes) {
      static_cast<AudioEngine*>(self)->DeviceCallback(stream, bytes);
    };
    want.userdata = this;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts to the device, so the mixer keeps one format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device != 0) {
      frames = have.samples;
    } else {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  {
    std::lock_guard lock(state_mutex_);
    device_ = device;
    buffer_frames_ = frames;
    state_ = device != 0 ? DeviceState::kOpen : DeviceState::kNone;
  }
  state_changed_.notify_all();
  if (device != 0) {
    SDL_PauseAudioDevice(device, 0);
    if (!stopping_) pacer_ = std::thread([this] { RunPauseControl(); });
  } else if (!stopping_) {
    pacer_ = std::thread([this] { RunNullDevice(); });
  }
}

bool AudioEngine::RestDue(uint64_t wakes_before_mix, bool silent, int frames) {
  if (!silent || wakes_before_mix != seen_wakes_) {
    seen_wakes_ = wakes_before_mix;
    silent_frames_ = 0;
    rest_asked_ = false;
    return false;
  }
  if (rest_asked_) return false;
  silent_frames_ += frames;
  if (silent_frames_ < rest_after_silent_frames_) return false;
  rest_asked_ = true;
  return true;
}

// Without an output the voices still advance in real time, so that whatever waits for a
// sound to end (a queued tune, a spoken phrase) finishes as it would with a device.
void AudioEngine::RunNullDevice() {
  std::vector<float> scratch(kDeviceBufferFrames * kMixChannels);
  const auto period = std::chrono::microseconds(1'000'000LL * kDeviceBufferFrames / kMixRate);
  auto next = std::chrono::steady_clock::now();
  while (!stopping_) {
    const uint64_t wakes = wakes_.load();
    const bool silent = offline_ || Mix(scratch.data(), kDeviceBufferFrames);
    if (RestDue(wakes, silent, kDeviceBufferFrames)) {
      std::unique_lock lock(rest_mutex_);
      if (wakes_.load() == wakes && !stopping_) {
        resting_ = true;
        rest_wakes_ = wakes;
        rest_changed_.wait(lock, [&] { return stopping_ || wakes_.load() != wakes; });
        resting_ = false;
      }
      // The sound that woke the engine is mixed at once, not a period later.
      next = std::chrono::steady_clock::now();
      continue;
    }
    next += period;
    std::this_thread::sleep_until(next);
  }
}

// The SDL device is paused and resumed from this thread alone: not from the callback, which runs
// under the device's lock, nor from Wake, which must not wait for that lock. One thread also
// keeps a pause and the resume that follows it in order.
void AudioEngine::RunPauseControl() {
  std::unique_lock lock(rest_mutex_);
  for (;;) {
    rest_changed_.wait(lock, [&] {
      return stopping_ || rest_requested_ || (resting_ && wakes_.load() != rest_wakes_);
    });
    if (stopping_) return;
    bool pause = false;
    if (resting_) {
      rest_requested_ = false;
      // Only a wake resumes: the callback asks for a rest once per silence, so a resume
      // without one would leave it mixing silence for good.
      if (wakes_.load() == rest_wakes_) continue;
      // Woken, possibly while the pause was being made: this resume comes after it.
      resting_ = false;
    } else {
      rest_requested_ = false;
      // A wake since the callback saw silence means a sound may be starting.
      if (wakes_.load() != rest_request_wakes_) continue;
      resting_ = true;
      rest_wakes_ = rest_request_wakes_;
      pause = true;
    }
    const uint32_t device = device_;
    lock.unlock();
    SDL_PauseAudioDevice(device, pause ? 1 : 0);
    lock.lock();
  }
}

void AudioEngine::DeviceCallback(uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(float) * kMixChannels);
  float* out = reinterpret_cast<float*>(stream);
  const uint64_t wakes = wakes_.load();
  bool silent = true;
  if (offline_) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
  } else {
    silent = Mix(out, frames);
  }
  if (RestDue(wakes, silent, frames)) {
    {
      std::lock_guard lock(rest_mutex_);
      rest_requested_ = true;
      rest_request_wakes_ = wakes;
    }
    rest_changed_.notify_all();
  }
}

void AudioEngine::Wake() {
  bool resting = false;
  {
    std::lock_guard lock(rest_mutex_);
    wakes_.fetch_add(1);
    resting = resting_;
  }
  if (resting) rest_changed_.notify_all();
}

bool AudioEngine::Resting() const {
  std::lock_guard lock(rest_mutex_);
  // A wake not yet taken up counts as mixing already.
  return resting_ && wakes_.load() == rest_wakes_;
}

bool AudioEngine::HasDevice() const {
  std::unique_lock lock(state_mutex_);
  state_changed_.wait_until(lock, opening_since_ + kOpenWait,
                            [this] { return state_ != DeviceState::kOpening; });
  return state_ == DeviceState::kOpen;
}

std::optional<bool> AudioEngine::DeviceIfKnown() const {
  std::lock_guard lock(state_mutex_);
  if (state_ == DeviceState::kOpening &&
      std::chrono::steady_clock::now() < opening_since_ + kOpenWait)
    return std::nullopt;
  return state_ == DeviceState::kOpen;
}

int AudioEngine::DeviceBufferFrames() const {
  std::lock_guard lock(state_mutex_);
  return buffer_frames_;
}

void AudioEngine::AddVoice(std::shared_ptr<AudioVoice> voice) {
  if (!voice) return;
  {
    std::lock_guard lock(voices_mutex_);
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end())
      voices_.push_back(std::move(voice));
  }
  Wake();
}

void AudioEngine::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
  std::lock_guard lock(voices_mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

bool AudioEngine::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * kMixChannels, 0.0f);
  bool silent = true;
  {
    std::lock_guard lock(voices_mutex_);
    for (const auto& v : voices_) v->MixInto(out, frames);
    for (const auto& v : voices_) silent = silent && v->Silent();
  }
  for (int i = 0; i < frames * kMixChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::lock_guard lock(capture_mutex_);
  if (capture_) capture_->Append(out, frames);
  return silent;
}

std::vector<float> AudioEngine::RenderNow(int frames) {
  if (frames <= 0) return {};
  std::vector<float> out(static_cast<size_t>(frames) * kMixChannels);
  Mix(out.data(), frames);
  return out;
}

void AudioEngine::SetOfflineRendering(bool on) {
  offline_ = on;
  // The voices rendered offline may have been left sounding for the device to carry on.
  if (!on) Wake();
}

bool AudioEngine::StartCapture(const std::string& wav_path) {
  auto capture = std::make_unique<WavCapture>(wav_path);
  if (!capture->IsOpen()) return false;
  std::lock_guard lock(capture_mutex_);
  capture_ = std::move(capture);
  return true;
}

void AudioEngine::StopCapture() {
  std::lock_guard lock(capture_mutex_);
  capture_.reset();
}

}  // namespace tarvolin
