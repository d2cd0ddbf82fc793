#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "headless/driver.h"
#include "headless/recorders.h"

namespace support {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class MemoryLog : public engine::Log {
 public:
  void print(std::string_view line) override { lines.emplace_back(line); }
  bool contains(std::string_view part) const;

  std::vector<std::string> lines;
};

// Every picture loads unless it is named as missing, and every letter is half as wide as high.
// A mask shows everything unless it is one of `masks`.
class FakeGraphics : public engine::Graphics {
 public:
  std::optional<engine::Size> pictureSize(const std::string& file) override;
  std::optional<engine::Mask> loadMask(const std::string& file) override;
  engine::Size measure(const engine::Text& text) override;
  bool capture(const engine::DrawList& list, const std::filesystem::path& jpeg) override;
  void foresee(const std::vector<engine::Foreseen>& pictures) override { foreseen = pictures; }

  std::set<std::string> missing;
  std::map<std::string, engine::Mask> masks;
  std::vector<engine::DrawList> captures;
  std::vector<engine::Foreseen> foreseen;
};

// A platform with nothing real in it but a fresh documents directory.
struct TestMachine {
  engine::Platform platform();

  MemoryLog log;
  FakeGraphics graphics;
  headless::RecordingAudio audio;
  headless::RecordingNetwork network;
  headless::RecordingHost host;
  TemporaryDirectory documents;
  std::filesystem::path resources;
  engine::SystemInfo system{.deviceId = "test-device"};
  std::int64_t timeOfDay = 1'800'000'000;
};

// The files of the pictures on screen, bottom to top.
std::vector<std::string> picturesOn(const engine::Engine& engine);

}  // namespace support
