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
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine() {
  if (const char* path = std::getenv("TARVOLIN_CAPTURE"); path && *path) StartCapture(path);
  opener_ = std::thread([this] { OpenDevice(); });
}

AudioEngine::~AudioEngine() {
  stopping_ = true;
  {
    // A sound server that never answers must not keep the program from ending.
    std::unique_lock lock(state_mutex_);
    if (!state_changed_.wait_for(lock, kOpenWait, [this] { return state_ != DeviceState::kOpening; })) {
      lock.unlock();
      opener_.detach();
      return;
    }
  }
  if (opener_.joinable()) opener_.join();
  if (null_device_.joinable()) null_device_.join();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  StopCapture();
}

void AudioEngine::OpenDevice() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tarvolin");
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
  } else if (!stopping_) {
    null_device_ = std::thread([this] { RunNullDevice(); });
  }
}

// Without an output the voices still advance in real time, so that whatever waits for a
// sound to end (a queued tune, a spoken phrase) finishes as it would with a device.
void AudioEngine::RunNullDevice() {
  std::vector<float> scratch(kDeviceBufferFrames * kMixChannels);
  const auto period = std::chrono::microseconds(1'000'000LL * kDeviceBufferFrames / kMixRate);
  auto next = std::chrono::steady_clock::now();
  while (!stopping_) {
    next += period;
    std::this_thread::sleep_until(next);
    if (!offline_) Mix(scratch.data(), kDeviceBufferFrames);
  }
}

void AudioEngine::DeviceCallback(uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(float) * kMixChannels);
  float* out = reinterpret_cast<float*>(stream);
  if (offline_) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    return;
  }
  Mix(out, frames);
}

bool AudioEngine::HasDevice() const {
  std::unique_lock lock(state_mutex_);
  state_changed_.wait_for(lock, kOpenWait, [this] { return state_ != DeviceState::kOpening; });
  return state_ == DeviceState::kOpen;
}

int AudioEngine::DeviceBufferFrames() const {
  std::lock_guard lock(state_mutex_);
  return buffer_frames_;
}

void AudioEngine::AddVoice(std::shared_ptr<AudioVoice> voice) {
  if (!voice) return;
  std::lock_guard lock(voices_mutex_);
  if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end())
    voices_.push_back(std::move(voice));
}

void AudioEngine::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
  std::lock_guard lock(voices_mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void AudioEngine::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * kMixChannels, 0.0f);
  {
    std::lock_guard lock(voices_mutex_);
    for (const auto& v : voices_) v->MixInto(out, frames);
  }
  for (int i = 0; i < frames * kMixChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::lock_guard lock(capture_mutex_);
  if (capture_) capture_->Append(out, frames);
}

std::vector<float> AudioEngine::RenderNow(int frames) {
  if (frames <= 0) return {};
  std::vector<float> out(static_cast<size_t>(frames) * kMixChannels);
  Mix(out.data(), frames);
  return out;
}

void AudioEngine::SetOfflineRendering(bool on) { offline_ = on; }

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
