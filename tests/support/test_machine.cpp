/*
 * Gives tests a platform whose graphics, log and clock are simple fakes in memory, while files go
 * to a real temporary folder that is removed with its owner.
 */
#include "support/test_machine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/files.h"

namespace support {

TemporaryDirectory::TemporaryDirectory() {
  // mkdtemp writes the chosen name over the six X's, so it needs a string that it may change.
  std::string pattern = std::filesystem::temp_directory_path() / "halden-rig-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The error code keeps remove_all from throwing on a file error, which in a destructor would end
  // the program.
  std::filesystem::remove_all(path_, ignored);
}

bool MemoryLog::contains(std::string_view part) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::optional<engine::Size> FakeGraphics::pictureSize(const std::string& file) {
  if (missing.contains(file)) return std::nullopt;
  return engine::Size{100, 100};
}

std::optional<engine::Mask> FakeGraphics::loadMask(const std::string& file) {
  if (missing.contains(file)) return std::nullopt;
  if (const auto known = masks.find(file); known != masks.end()) return known->second;
  return engine::Mask(1, 1, {255});
}

engine::Size FakeGraphics::measure(const engine::Text& text) {
  const auto lineHeight = static_cast<float>(text.fontSize);
  const float length = static_cast<float>(text.words.size()) * lineHeight / 2;
  if (text.box.width <= 0) return {length, lineHeight};
  // Ten characters at size 20 measure 100 by 20; in a box 60 wide they become 60 by 40, two lines.
  return {std::min(length, text.box.width), std::ceil(length / text.box.width) * lineHeight};
}

bool FakeGraphics::capture(const engine::DrawList& list, const std::filesystem::path& jpeg) {
  captures.push_back(list);
  return engine::writeFileAtomically(jpeg, "capture");
}

// The clock reads timeOfDay through this at each call, so a test can change the time later, and
// the machine has to outlive the platform.
engine::Platform TestMachine::platform() {
  return {log,    graphics,
          audio,  network,
          host,   {resources, documents.path(), documents.path()},
          system, [this] { return timeOfDay; }};
}

std::vector<std::string> picturesOn(const engine::Engine& engine) {
  std::vector<std::string> files;
  for (const auto& picture : headless::look(engine).pictures) files.push_back(picture.file);
  return files;
}

}  // namespace support
