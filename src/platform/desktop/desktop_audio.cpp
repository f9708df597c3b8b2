/*
 * Plays effects and music through SDL_mixer on one worker thread, so that a call from the game
 * only queues a command and returns. DesktopAudio wraps each call in a closure, and Serve runs
 * them in the order they came on the Mixer it has opened. The mixer's state belongs to that thread
 * and needs no lock; the mutex guards the queue. Without a sound device there is no mixer, and the
 * commands are taken off the queue and dropped.
 */
#include "platform/desktop/desktop_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "platform/desktop/owned.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

constexpr int SAMPLE_RATE = 44100;
// At 44100 samples a second, 1024 are about 23 ms of sound.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int MUSIC_FADE_MILLISECONDS = 300;
// Ten chips that burst in one frame should sound like one, not ten times as loud.
constexpr auto SHORTEST_REPEAT = 40ms;
// An effect that could not start in time is dropped: late, it would only confuse.
constexpr auto LONGEST_DELAY = 300ms;

// SDL_mixer takes a negative volume as a question and changes nothing, hence the clamp. With its
// maximum of 128, 0.5 becomes 64 and 1.5 becomes 128.
int ToMixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void IgnoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

// A machine with no sound card is an ordinary one, but the sound library says so in eight lines on the
// console. The game keeps the library loaded, so the mixer's own loading finds it with this handler set.
void QuietenTheSoundLibrary() {
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
    setHandler(IgnoreSoundLibraryMessage);
  }
}

// The open sound device.
class Mixer {
 public:
  static std::unique_ptr<Mixer> Open() {
    QuietenTheSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0) return std::make_unique<Mixer>();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("No sound device: playing in silence");
    std::fputs("No sound device: the game plays in silence.\n", stderr);
    return nullptr;
  }

  Mixer() { Mix_AllocateChannels(VOICES); }

  // Sounds and music must be freed while the mixer is open. Left to the members' own destructors,
  // they would go after Mix_CloseAudio.
  ~Mixer() {
    _effects.clear();
    _music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Preload(const std::string& path) { Load(path); }

  void PlayEffect(const std::string& path, float volume, Moment asked) {
    // Tested before Load, so that an effect already too late does not cost a decoding as well.
    if (_paused || std::chrono::steady_clock::now() - asked > LONGEST_DELAY) return;
    Effect& effect = Load(path);
    const int voice = Mix_GroupAvailable(-1);
    // No voice is free when all 32 are playing, and the new effect gives way. Repeats are measured
    // from the last one that played: of four asked for at 0, 16, 33 and 50 ms, the first and the
    // last are heard.
    if (!effect.sound || voice < 0 || asked - effect.lastPlayed < SHORTEST_REPEAT) return;
    effect.lastPlayed = asked;
    Mix_Volume(voice, ToMixerVolume(volume));
    Mix_PlayChannel(voice, effect.sound.get(), 0);
  }

  void PlayMusic(const std::string& path, float volume) {
    Mix_HaltMusic();
    _musicPath = path;
    _music.reset(Mix_LoadMUS(path.c_str()));
    if (!_music) return Log::Error("Cannot play " + path + ": " + Mix_GetError());
    Mix_VolumeMusic(ToMixerVolume(volume));
    Mix_FadeInMusic(_music.get(), -1, MUSIC_FADE_MILLISECONDS);
    // Started and then paused at once, so that SetPaused(false) finds music to resume.
    if (_paused) Mix_PauseMusic();
  }

  // Stops the music only if it is still the current one: after A, then B, a late stop for A leaves
  // B playing.
  void StopMusic(const std::string& path) {
    if (path == _musicPath) Mix_HaltMusic();
  }

  void SetPaused(bool paused) {
    _paused = paused;
    if (paused) {
      // Effects are cut off for good, while the music keeps its place.
      Mix_HaltChannel(-1);
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }

 private:
  struct Effect {
    Owned<Mix_Chunk, Mix_FreeChunk> sound;
    Moment lastPlayed;
  };

  Effect& Load(const std::string& path) {
    const auto [place, isNew] = _effects.try_emplace(path);
    Effect& effect = place->second;
    // A file that failed to load keeps its empty entry, so it is tried and logged once, not at
    // every play.
    if (!isNew) return effect;
    effect.sound.reset(Mix_LoadWAV(path.c_str()));
    if (!effect.sound) Log::Error("Cannot play " + path + ": " + Mix_GetError());
    return effect;
  }

  std::map<std::string, Effect> _effects;
  Owned<Mix_Music, Mix_FreeMusic> _music;
  std::string _musicPath;
  bool _paused = false;
};

// Hands every call to the thread that owns the mixer.
class DesktopAudio final : public Audio {
 public:
  void Preload(const std::string& path) override {
    Post([path](Mixer& mixer) { mixer.Preload(path); });
  }

  void PlayEffect(const std::string& path, float volume) override {
    // The time is taken on the caller's thread, so that waiting in the queue counts towards the
    // delay.
    Post([path, volume, asked = std::chrono::steady_clock::now()](Mixer& mixer) {
      mixer.PlayEffect(path, volume, asked);
    });
  }

  void PlayMusic(const std::string& path, float volume) override {
    Post([path, volume](Mixer& mixer) { mixer.PlayMusic(path, volume); });
  }

  void StopMusic(const std::string& path) override {
    Post([path](Mixer& mixer) { mixer.StopMusic(path); });
  }

  void SetPaused(bool paused) override {
    Post([paused](Mixer& mixer) { mixer.SetPaused(paused); });
  }

 private:
  using Command = std::function<void(Mixer&)>;

  void Post(Command command) {
    const std::lock_guard lock(_mutex);
    _commands.push_back(std::move(command));
    _posted.notify_one();
  }

  void Serve(const std::stop_token& stop) {
    const std::unique_ptr<Mixer> mixer = Mixer::Open();
    std::unique_lock lock(_mutex);
    // The wait also ends when a stop is asked for, and commands still queued then are dropped.
    while (_posted.wait(lock, stop, [this] { return !_commands.empty(); }) && !stop.stop_requested()) {
      const Command command = std::move(_commands.front());
      _commands.pop_front();
      // Unlocked while the command runs, or decoding a file would hold up the game's next Post.
      lock.unlock();
      if (mixer) command(*mixer);
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::deque<Command> _commands;
  // Must stay the last member: the thread uses the others as soon as it starts, and its destructor
  // stops and joins it before they are destroyed.
  std::jthread _thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace

std::unique_ptr<Audio> OpenAudio() {
  return std::make_unique<DesktopAudio>();
}

}  // namespace bw
