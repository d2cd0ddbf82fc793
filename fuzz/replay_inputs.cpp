// Takes libFuzzer's place in the other builds: runs a target once on each file that is named.

#include "engine/files.h"
#include "harness.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::optional<std::string> input = engine::readFile(argv[i]);
    if (!input) return EXIT_FAILURE;
    support::TestMachine machine;
    fuzz::tryInput(machine, *input);
  }
}
