/*
 * Hands each input from libFuzzer to tryInput() on a new machine.
 */
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  support::TestMachine machine;
  fuzz::tryInput(machine, std::string(data, size));
  return 0;
}
