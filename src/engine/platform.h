#pragma once

// What the engine needs from the machine that it runs on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/network.h"

namespace engine {

class Log {
 public:
  virtual ~Log() = default;
  virtual void print(std::string_view line) = 0;
};

// A picture that the next tap may show, at the size in points that it would be drawn.
struct Foreseen {
  std::string file;
  Size size = kScreenSize;
  // Made ready before what came after the same screen before, as the show that a tap here starts.
  bool isFirst = false;

  bool operator==(const Foreseen&) const = default;
};

// A file is named relative to the resource directory, or by an absolute path.
class Graphics {
 public:
  virtual ~Graphics() = default;
  // In pixels; nothing for a picture that is missing, unreadable or absurdly large.
  virtual std::optional<Size> pictureSize(const std::string& file) = 0;
  // The grey levels of a picture, to mask with; nothing when it cannot be loaded.
  virtual std::optional<Mask> loadMask(const std::string& file) = 0;
  // The room that the wrapped text takes, in points.
  virtual Size measure(const Text& text) = 0;
  // Draws the virtual screen at the window's resolution into a JPEG file of the best quality.
  virtual bool capture(const DrawList& list, const std::filesystem::path& jpeg) = 0;
  // The pictures that the next tap may show, the likeliest first, in place of those named before:
  // what history cannot tell, such as a view never visited. A machine that decodes slowly may
  // make them ready while the game is still.
  virtual void foresee(const std::vector<Foreseen>& /*pictures*/) {}
};

class Audio {
 public:
  // Channels 1 to kReservedChannels play only what names them.
  static constexpr int kReservedChannels = 10;
  static constexpr int kAnyChannel = 0;

  struct Options {
    int channel = kAnyChannel;
    bool loop = false;
  };

  virtual ~Audio() = default;
  // Replaces what plays on the channel. False when the file cannot be loaded.
  virtual bool play(const std::string& file, Options options) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void fadeOut(int channel, int milliseconds) = 0;
};

struct Mail {
  std::string subject;
  std::string body;
  std::vector<std::filesystem::path> attachments;
};

// The other programs of the machine.
class Host {
 public:
  virtual ~Host() = default;
  virtual void openUrl(const std::string& url) = 0;
  // False when no mail program could be started.
  virtual bool composeMail(const Mail& mail) = 0;
  virtual void requestExit() = 0;

  // What only a phone has.
  virtual bool canSendSms() const { return false; }
  virtual void sendSms(const std::string& /*body*/) {}
  virtual bool canPost(std::string_view /*service*/) const { return false; }
  virtual void post(std::string_view /*service*/, const std::string& /*message*/,
                    const std::filesystem::path& /*picture*/) {}
  // Keeps a file or folder out of the cloud backup. Answers why not when it cannot.
  virtual std::optional<std::string> excludeFromBackup(const std::filesystem::path& /*file*/) {
    return "this machine has no cloud backup";
  }
};

struct Directories {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path caches;
};

struct SystemInfo {
  std::string store = "google";
  std::string platform = "Android";
  std::string environment = "device";
  std::string deviceId;
  std::string language = "en";
  std::string locale = "en_US";

  bool isSimulator() const { return environment == "simulator"; }
};

struct Platform {
  Log& log;
  Graphics& graphics;
  Audio& audio;
  Network& network;
  Host& host;
  Directories directories;
  SystemInfo system;
  // The time of day, in seconds since 1970.
  std::function<std::int64_t()> now;
  std::uint32_t seed = 1;
};

}  // namespace engine
