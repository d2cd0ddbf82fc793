#pragma once

#include <cstdlib>
#include <string>

#include "support/test_machine.h"

namespace fuzz {

// Each target defines this. The machine is a fresh one.
void tryInput(support::TestMachine& machine, const std::string& input);

inline void require(bool promise) {
  if (!promise) std::abort();
}

}  // namespace fuzz
