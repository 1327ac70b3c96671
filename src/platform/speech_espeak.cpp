#include "platform/speech_espeak.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/speech_pronunciation.h"

namespace tarvolin {

// One text on its way from espeak-ng into its samples.
struct EspeakSynthesis {
  int input_rate = 0;
  // Linear resampling to the mixer's rate, carried across the library's buffers.
  float previous = 0.0f;
  double phase = 0.0;
  std::vector<float> mono;

  // The synthesis callback's work; a non-zero result would ask espeak-ng to stop this text.
  int Take(const short* samples, int count) {
    if (samples == nullptr || count <= 0) return 0;
    const double step = static_cast<double>(input_rate) / kMixRate;
    for (int i = 0; i < count; ++i) {
      const float x = samples[i] / 32768.0f;
      while (phase < 1.0) {
        mono.push_back(previous + (x - previous) * static_cast<float>(phase));
        phase += step;
      }
      phase -= 1.0;
      previous = x;
    }
    return 0;
  }
};

namespace {

// espeak-ng is one set of globals per process; every call into it is made under this lock,
// and the synthesis callback learns which synthesis it serves from `active`.
struct EspeakLibrary {
  std::mutex mutex;
  bool tried = false;
  int sample_rate = 0;  // 0 when the library or its English voice could not be set up
  EspeakSynthesis* active = nullptr;
  std::atomic<int> found_kind{-1};  // FindSpeechEngine's answer, -1 until it is known
};

EspeakLibrary& Library() {
  static EspeakLibrary library;
  return library;
}

int OnSynthesised(short* samples, int count, espeak_EVENT*) {
  EspeakSynthesis* s = Library().active;
  return s == nullptr ? 1 : s->Take(samples, count);
}

// Sets the library up once; the caller holds the library lock.
int EnsureInitialised(EspeakLibrary& lib) {
  if (lib.tried) return lib.sample_rate;
  lib.tried = true;
  // Without DONT_EXIT the library ends the whole process when its data is missing.
  const int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) return 0;
  if (espeak_SetVoiceByName("en") != EE_OK && espeak_SetVoiceByName("en-us") != EE_OK) return 0;
  espeak_SetSynthCallback(&OnSynthesised);
  lib.sample_rate = rate;
  return rate;
}

bool SpeechSwitchedOff() {
  const char* v = std::getenv("TARVOLIN_NO_SPEECH");
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

int Clamp09(int v) { return std::clamp(v, 0, 9); }

// The library pads every text with silence at both ends; queued texts keep only a short breath
// of it, so that one follows the other at the pace of speech.
constexpr float kSilenceLevel = 1.0f / 1024;
constexpr size_t kBreathFrames = kMixRate * 40 / 1000;

void TrimSilence(std::vector<float>& mono) {
  auto loud = [](float s) { return std::fabs(s) > kSilenceLevel; };
  const auto first = std::find_if(mono.begin(), mono.end(), loud);
  if (first == mono.end()) {
    mono.clear();
    return;
  }
  const auto last = std::find_if(mono.rbegin(), mono.rend(), loud).base();
  const size_t end =
      std::min(mono.size(), static_cast<size_t>(last - mono.begin()) + kBreathFrames);
  const size_t begin = static_cast<size_t>(std::max<std::ptrdiff_t>(
      0, first - mono.begin() - static_cast<std::ptrdiff_t>(kBreathFrames)));
  mono.erase(mono.begin() + static_cast<std::ptrdiff_t>(end), mono.end());
  mono.erase(mono.begin(), mono.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace

int FindSpeechEngine() {
  if (SpeechSwitchedOff()) return kNoSpeechEngine;
  EspeakLibrary& lib = Library();
  std::lock_guard lock(lib.mutex);
  const int kind = EnsureInitialised(lib) > 0 ? kSpeechEngine16 : kNoSpeechEngine;
  lib.found_kind = kind;
  return kind;
}

void StartFindingSpeechEngine() {
  static std::once_flag started;
  // Detached: a search still waiting on a sound server must not hold the program's exit.
  std::call_once(started, [] { std::thread([] { FindSpeechEngine(); }).detach(); });
}

std::optional<int> SpeechEngineIfKnown() {
  if (SpeechSwitchedOff()) return kNoSpeechEngine;
  const int kind = Library().found_kind.load();
  if (kind < 0) return std::nullopt;
  return kind;
}

EspeakParameters MapSpeechSettings(const SpeechSettings& s) {
  EspeakParameters p;
  // 100..370 words a minute: the slowest is deliberate, the fastest about twice the library's
  // normal pace and still understood.
  p.rate = 100 + 30 * Clamp09(s.speed);
  p.pitch = 10 + 10 * Clamp09(s.pitch);
  // Loudness is heard in ratios, so the steps are equal ratios (about 2 dB) from 25 to 200.
  static constexpr int kVolume[10] = {25, 32, 40, 50, 63, 79, 100, 126, 159, 200};
  p.volume = kVolume[Clamp09(s.volume)];
  return p;
}

EspeakSpeech::EspeakSpeech(Output output, int voice_capacity_frames)
    : voice_(std::make_shared<SpeechVoice>(voice_capacity_frames)), output_(output) {}

EspeakSpeech::~EspeakSpeech() {
  FBEndSession();
  if (in_engine_) AudioEngine::Instance().RemoveVoice(voice_);
}

void EspeakSpeech::FBOpenSession(int kind) {
  if (kind != kSpeechEngine8 && kind != kSpeechEngine16) return;
  std::lock_guard lock(mutex_);
  if (open_) return;
  if (worker_.joinable()) worker_.join();
  if (output_ == Output::kAudioEngine && !in_engine_) {
    AudioEngine::Instance().AddVoice(voice_);
    in_engine_ = true;
  }
  open_ = true;
  stopping_ = false;
  ending_ = false;
  worker_ = std::thread(&EspeakSpeech::Run, this);
}

void EspeakSpeech::FBAdjustSettings(int pitch, int speed, int volume) {
  std::lock_guard lock(mutex_);
  settings_ = SpeechSettings{Clamp09(volume), Clamp09(speed), Clamp09(pitch)};
}

void EspeakSpeech::FBSay(const std::string& text) { Say(text, false); }

void EspeakSpeech::FBSayCardName(const std::string& text) { Say(text, true); }

void EspeakSpeech::Say(const std::string& text, bool card_name) {
  std::lock_guard lock(mutex_);
  if (!open_) return;
  pending_.push_back({text, card_name});
  wake_.notify_all();
}

void EspeakSpeech::FBEndSession() {
  {
    std::lock_guard lock(mutex_);
    if (!open_ && !worker_.joinable()) return;
    open_ = false;
    stopping_ = true;
    ending_ = true;
    wake_.notify_all();
  }
  if (worker_.joinable()) worker_.join();
}

bool EspeakSpeech::WaitUntilSynthesised(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [&] { return pending_.empty() && !busy_; });
}

void EspeakSpeech::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) break;  // stopping with nothing left to say
    Said said = std::move(pending_.front());
    pending_.pop_front();
    // A card turned face up before the window closed is no longer worth saying.
    if (stopping_ && said.card_name) continue;
    busy_ = true;
    const SpeechSettings settings = settings_;
    lock.unlock();
    Queue(Synthesise(said.text, settings), said.card_name);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
  busy_ = false;
  pending_.clear();
  idle_.notify_all();
}

std::vector<float> EspeakSpeech::Synthesise(const std::string& text,
                                            const SpeechSettings& settings) {
  EspeakLibrary& lib = Library();
  std::lock_guard lock(lib.mutex);
  const int rate = EnsureInitialised(lib);
  if (rate <= 0) return {};
  const EspeakParameters p = MapSpeechSettings(settings);
  espeak_SetParameter(espeakRATE, p.rate, 0);
  espeak_SetParameter(espeakPITCH, p.pitch, 0);
  espeak_SetParameter(espeakVOLUME, p.volume, 0);
  const std::string spoken = SpeakableText(text);
  EspeakSynthesis synthesis;
  synthesis.input_rate = rate;
  lib.active = &synthesis;
  espeak_Synth(spoken.c_str(), spoken.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               nullptr);
  lib.active = nullptr;
  TrimSilence(synthesis.mono);
  return std::move(synthesis.mono);
}

void EspeakSpeech::Queue(std::vector<float> mono, bool card_name) {
  if (mono.empty()) return;
  // The voice takes the samples only when the text fits; until then they stay here.
  while (!voice_->Queue(std::move(mono), card_name)) {
    // Ending the session must not wait on a mixer that never plays (no output device).
    if (ending_.load()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  voice_->DropOldestDroppable(kSpeechBacklogFrames);
  if (output_ == Output::kAudioEngine) AudioEngine::Instance().Wake();
}

}  // namespace tarvolin
