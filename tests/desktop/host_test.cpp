/*
 * Hands addresses and mails to a DesktopHost and checks which arguments reach the programs it
 * starts. The fixture changes the PATH and the current directory of the whole process and puts
 * both back afterwards, so these tests cannot share a process with others running at the same
 * time.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "desktop/desktop_host.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "support/test_machine.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Puts stand-ins for the browser and the mail program first on the PATH; each writes down the
// arguments that it was given, ended by a zero byte each, as a shell would never split them.
struct DesktopHostTest : testing::Test {
  DesktopHostTest() {
    for (const char* name : {"xdg-open", "xdg-email"}) {
      const fs::path program = folder.path() / name;
      // The arguments go into a .part file that is renamed once complete, so whoever finds the
      // final name never reads half a list.
      engine::writeFileAtomically(program,
                                  "#!/bin/sh\n"
                                  "printf '%s\\0' \"$@\" >\"$0.part\"\n"
                                  "mv \"$0.part\" \"$0.arguments\"\n");
      fs::permissions(program, fs::perms::owner_all);
    }
    // The old PATH stays behind the folder because the scripts still need mv.
    setenv("PATH", (folder.path().string() + ":" + originalPath).c_str(), 1);
    // A shell that ran the touch in kTricky would leave its file in the current directory, which
    // is where the tests look for it.
    fs::current_path(folder.path());
  }
  ~DesktopHostTest() override {
    setenv("PATH", originalPath.c_str(), 1);
    fs::current_path(originalDirectory);
  }
  DesktopHostTest(const DesktopHostTest&) = delete;
  DesktopHostTest& operator=(const DesktopHostTest&) = delete;

  std::vector<std::string> argumentsOf(const std::string& name) const {
    const fs::path file = folder.path() / (name + ".arguments");
    // The started program may finish after the host has returned, so this waits up to 500 * 10 ms,
    // five seconds. If the file never comes, the list holds none of the expected arguments and the
    // test fails instead of hanging.
    for (int tries = 0; tries < 500 && !fs::exists(file); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string written = engine::readFile(file).value_or("");
    std::vector<std::string> arguments;
    for (const auto argument : engine::split(written, '\0')) {
      arguments.emplace_back(argument);
    }
    return arguments;
  }

  // Both originals are read as the members are initialised, before the constructor's body changes
  // them.
  std::string originalPath = std::getenv("PATH");
  fs::path originalDirectory = fs::current_path();
  support::TemporaryDirectory folder;
  support::MemoryLog log;
  DesktopHost host{log};
};

// Quotes, blanks and the shell's own signs arrive as they were written, and run nothing.
constexpr const char* kTricky = "Tom's \"truck\"; touch ran-a-shell $(touch ran-a-shell) `x`";

TEST_F(DesktopHostTest, AddressGoesToTheBrowserAsOneArgument) {
  const std::string address = std::string("https://pellwyn.example/?q=") + kTricky;
  host.openUrl(address);
  EXPECT_THAT(argumentsOf("xdg-open"), ElementsAre(address));
  EXPECT_FALSE(fs::exists(folder.path() / "ran-a-shell"));
}

TEST_F(DesktopHostTest, MailCarriesSubjectBodyAndEveryAttachment) {
  // The line break and the ampersand must stay inside the one body argument, and each attachment
  // gets an --attach of its own.
  EXPECT_TRUE(host.composeMail({kTricky, "Two\nlines & more", {"/tmp/a b.jpg", "/tmp/c.jpg"}}));
  EXPECT_THAT(argumentsOf("xdg-email"),
              ElementsAre("--utf8", "--subject", kTricky, "--body", "Two\nlines & more", "--attach",
                          "/tmp/a b.jpg", "--attach", "/tmp/c.jpg"));
  EXPECT_FALSE(fs::exists(folder.path() / "ran-a-shell"));
}

TEST_F(DesktopHostTest, MissingMailProgramIsReported) {
  setenv("PATH", "/nonexistent", 1);
  EXPECT_FALSE(host.composeMail({"Subject", "Body", {}}));
  EXPECT_TRUE(log.contains("ERROR: Could not start xdg-email"));
}

}  // namespace
}  // namespace desktop
