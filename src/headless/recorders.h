#pragma once

// Parts of a platform that only take note of what is asked of them, for replay and the tests.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"

namespace headless {

class RecordingAudio : public engine::Audio {
 public:
  struct Channel {
    std::string file;  // empty when silent
    bool loop = false;
    float volume = 1;
  };

  // Given a resource directory, a sound that is not in it fails to load.
  explicit RecordingAudio(std::filesystem::path resources = {})
      : resources_(std::move(resources)) {}

  bool play(const std::string& file, Options options) override;
  void setVolume(int channel, float volume) override { channels[channel].volume = volume; }
  void stop(int channel) override { channels[channel].file.clear(); }
  void fadeOut(int channel, int /*milliseconds*/) override { stop(channel); }

  std::vector<std::string> played;
  std::map<int, Channel> channels;

 private:
  std::filesystem::path resources_;
};

class RecordingHost : public engine::Host {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  bool composeMail(const engine::Mail& mail) override;
  void requestExit() override { exitRequested = true; }

  std::vector<std::string> opened;  // a mail counts as its mailto: address
  std::vector<engine::Mail> mails;
  bool exitRequested = false;
};

// Keeps every request unanswered.
class RecordingNetwork : public engine::Network {
 public:
  struct Request {
    std::string url;
    std::string body;
    std::filesystem::path file;
    Listener listener;
  };

  void post(const std::string& url, const std::vector<std::string>& /*headers*/,
            const std::string& body, Listener listener) override {
    requests.push_back({url, body, {}, std::move(listener)});
  }
  void download(const std::string& url, const std::filesystem::path& file,
                Listener listener) override {
    requests.push_back({url, {}, file, std::move(listener)});
  }
  void poll() override {}
  bool isBusy() const override { return false; }

  std::vector<Request> requests;
};

}  // namespace headless
