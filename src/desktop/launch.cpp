/*
 * Turns the command line and the environment into what a program needs before it runs. launch()
 * parses the options, builds a Launch from them and hands it to the caller's function. The order
 * of Launch's members matters: the options are initialised first, the directories are worked out
 * from them, and the settings and the device's id are then read from those directories.
 */
#include "desktop/launch.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "desktop/sdl.h"
#include "engine/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Beside the program in a build folder; under share/ once installed.
fs::path findResources() {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& place : {home / "resources", home.parent_path() / "share/halden-rig"}) {
    if (fs::exists(place / "settings.toml") && fs::exists(place / "text/en.tsv")) return place;
  }
  throw StartError("the game's resources are missing from " + (home / "resources").string());
}

fs::path defaultDataDir() {
  const fs::path base = environment("XDG_DATA_HOME");
  // A relative path is dropped just as an empty one is: with XDG_DATA_HOME=data and HOME=/home/me
  // the result is /home/me/.local/share/halden-rig.
  return (base.is_absolute() ? base : fs::path(environment("HOME")) / ".local/share") /
         "halden-rig";
}

// A directory that cannot be made only means that nothing is saved.
engine::Directories makeDirectories(const Options& options) {
  const fs::path documents =
      fs::absolute(options.dataDir.empty() ? defaultDataDir() : options.dataDir);
  std::error_code ignored;
  fs::create_directories(documents / "cache", ignored);
  return {findResources(), documents, documents / "cache"};
}

std::string deviceIdIn(const fs::path& documents) {
  constexpr std::size_t kLength = 32;
  const fs::path file = documents / "device-id";
  std::string id = engine::readFile(file).value_or("");
  if (id.size() == kLength && id.find_first_not_of("0123456789abcdef") == std::string::npos)
    return id;

  std::random_device entropy;
  // Each number is padded to eight digits, so that the four together have the length that the
  // check above demands at the next start.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  engine::writeFileAtomically(file, id);
  return id;
}

// Such as "de_AT", without the encoding.
std::string userLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environment(name);
    std::string locale = value.substr(0, value.find_first_of(".@"));
    // Either name ends the search instead of passing on to the next variable: LC_ALL=C with
    // LANG=de_DE gives en_US.
    if (locale == "C" || locale == "POSIX") break;
    if (!locale.empty()) return locale;
  }
  return "en_US";
}

}  // namespace

void StandardErrorLog::print(std::string_view line) {
  // Text and newline go out in one call, so that another thread's output cannot fall between them.
  const std::string whole = std::string(line) + "\n";
  std::fwrite(whole.data(), 1, whole.size(), stderr);
}

Launch::Launch(Options given) : options(std::move(given)), directories(makeDirectories(options)) {
  std::vector files{directories.resources / "settings.toml"};
  if (!options.settings.empty()) files.push_back(options.settings);
  settings = halden::loadSettings(files);

  engine::SystemInfo& system = settings.system;
  system.deviceId = deviceIdIn(directories.documents);
  system.locale = userLocale();
  // "de_AT" gives "de"; with no underscore, find() returns npos and the whole locale is kept.
  system.language = system.locale.substr(0, system.locale.find('_'));
}

int launch(Program program, int argc, char** argv, const std::function<void(Launch&)>& run) {
  const auto parsed = parseOptions(program, argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  // A limit on file sizes is then a failed write, like a full disk, and not the end of the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Launch prepared(std::get<Options>(parsed));
    // Runs inside the try block, so a std::runtime_error thrown during play also ends in the
    // message below; exceptions of other kinds pass through.
    run(prepared);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "halden-rig: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace desktop
