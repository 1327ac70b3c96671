// The start-up's sound steps that wait for the audio device's probe and the speech engine's
// search, without holding the window.
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/main_window.h"
#include "platform/audio_engine.h"
#include "platform/speech_engine.h"
#include "sound/speech_settings.h"

namespace tarvolin {
namespace {

// Both answer within a few milliseconds on most machines, and the start-up gives them this long
// so that its sound steps keep their order. A sound server that does not answer is given up by
// the engine after a few seconds; the speech library may wait on it for half a minute.
constexpr auto kProbeGrace = std::chrono::milliseconds(250);
constexpr int kProbePollMs = 20;

bool Known(bool needs_speech_engine) {
  return AudioEngine::Instance().DeviceIfKnown().has_value() &&
         (!needs_speech_engine || SpeechEngineIfKnown().has_value());
}

}  // namespace

void MainWindow::WhenAudioProbed(std::function<void(bool has_device)> step,
                                 bool needs_speech_engine) {
  if (!audio_probe_grace_used_ && !Known(needs_speech_engine)) {
    audio_probe_grace_used_ = true;
    const auto until = std::chrono::steady_clock::now() + kProbeGrace;
    while (!Known(needs_speech_engine) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  audio_probed_steps_.push_back({needs_speech_engine, std::move(step)});
  RunAudioProbedSteps();
  if (audio_probed_steps_.empty()) return;
  if (audio_probe_timer_ == nullptr) {
    audio_probe_timer_ = new QTimer(this);
    audio_probe_timer_->setInterval(kProbePollMs);
    connect(audio_probe_timer_, &QTimer::timeout, this, [this] { RunAudioProbedSteps(); });
  }
  audio_probe_timer_->start();
}

void MainWindow::RunAudioProbedSteps() {
  if (unloaded_) return;
  // Steps run in the order they came, each once what it needs is known; a step that waits for
  // the speech engine does not hold back one that needs only the device.
  std::vector<AudioProbedStep> waiting;
  while (!audio_probed_steps_.empty()) {
    AudioProbedStep step = std::move(audio_probed_steps_.front());
    audio_probed_steps_.erase(audio_probed_steps_.begin());
    const bool blocked = std::any_of(waiting.begin(), waiting.end(), [&](const AudioProbedStep& w) {
      return w.needs_speech_engine == step.needs_speech_engine;
    });
    if (blocked || !Known(step.needs_speech_engine)) {
      waiting.push_back(std::move(step));
      continue;
    }
    step.run(*AudioEngine::Instance().DeviceIfKnown());
  }
  audio_probed_steps_ = std::move(waiting);
  if (audio_probed_steps_.empty() && audio_probe_timer_ != nullptr) audio_probe_timer_->stop();
}

void MainWindow::SetUpReading(bool has_device) {
  SpeechSettings speech;
  speech_kind_ = SetUpSpeech(
      options_.reading, has_device, [] { return SpeechEngineIfKnown().value_or(kNoSpeechEngine); },
      *speech_, ini_path_, speech);
  options_.Volume = static_cast<int16_t>(speech.volume);
  options_.Speed = static_cast<int16_t>(speech.speed);
  options_.Pitch = static_cast<int16_t>(speech.pitch);
  FinishReadingStartUp(options_.reading, speech_kind_);
  ShowOptions();
}

}  // namespace tarvolin
