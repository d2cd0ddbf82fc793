/*
 * Reads the walkthrough from the source tree and splits it at line ends; if the file cannot be
 * read, value() throws and the caller gets no list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/strings.h"

namespace support {

// The lines of tests/walkthrough/walkthrough.txt, comments included.
inline std::vector<std::string> walkthroughLines() {
  const std::string script =
      engine::readFile(SOURCE_DIR "/tests/walkthrough/walkthrough.txt").value();
  const auto lines = engine::split(script, '\n');
  return {lines.begin(), lines.end()};
}

}  // namespace support
