/*
 * Bakes each row of the sound table into one encoded file for each format it lists. A recipe runs
 * Csound as a child process to get a wave, trims it or closes its loop, sets its loudness and
 * encodes it. The steps hand their results on through scratch files, which are removed as soon as
 * the function that made them ends.
 */
#include "bake/sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/audio.h"
#include "engine/strings.h"

namespace bake {
namespace {

// Raise this when a change to how sounds are measured or encoded changes what they bake to, so that
// only the sounds are made again.
constexpr int kSoundEdition = 2;

// Removes the file at the end of its scope, on return and exception alike, and does no harm if the
// file was never made. It cannot be copied, since the first copy to go would delete the file under
// the other.
class ScratchFile {
 public:
  explicit ScratchFile(const Path& name) : path(scratchNameFor(name)) {}
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() { unlink(path.c_str()); }

  const Path path;
};

// True only if the child exits with status 0, so a death by signal counts as failure too. The
// command is taken by value because the argument list needs writable characters.
bool run(std::vector<std::string> command, const Path& log) {
  // The one slot more than there are words stays null, which ends the argument list.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t at = 0; at < command.size(); ++at) arguments[at] = command[at].data();

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0644);
  // Standard output becomes a duplicate of standard error, so both share one position in the log
  // and do not write over each other.
  posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) fail("cannot start {}", command[0]);

  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

Audio synthesise(const Path& folder, const Path& source, const Path& scratch) {
  const ScratchFile wave(scratch / "wave");
  const ScratchFile log(scratch / "log");
  const bool succeeded =
      run({"csound", "--nodisplays", "--messagelevel=0", "--wave", "--format=float",
           "--env:INCDIR=" + folder.string(), "--output=" + wave.path.string(), folder / source},
          log.path);
  // The log has to be read here, before its ScratchFile removes it.
  if (!succeeded) fail("csound says\n{}", load(log.path));
  return loadAudio(wave.path);
}

std::string makeSound(const Path& folder, const Row& row, const Path& resource,
                      const Path& scratch) {
  // The columns are name, formats, loudness and loop seconds. An empty last column means a sound
  // that plays once.
  const auto loudness = numbersIn(row[2]);
  const auto loopSeconds = numbersIn(row[3]);
  if (loudness.size() != 1) fail("it needs a loudness");

  Audio audio = synthesise(folder, row[0] + ".csd", scratch);
  if (loopSeconds.empty()) {
    trimEnds(audio);
  } else {
    closeLoop(audio, loopSeconds.front());
  }
  // This comes after the trim or the loop, so that it applies to the samples that are kept.
  setLoudness(audio, loudness.front());

  const ScratchFile encoded(scratch / "encoded");
  storeAudio(encoded.path, audio, resource.extension());
  return load(encoded.path);
}

}  // namespace

Recipes soundRecipes(const Sources& sources, const Path& scratch) {
  Recipes recipes;
  for (const Row& row : loadTable(sources.folder() / "sounds.tsv", 4)) {
    for (const std::string_view format : engine::split(row[1], ' ')) {
      const std::string resource = fmt::format("{}.{}", row[0], format);
      recipes.push_back(
          {resource,
           [&sources, row] {
             // These are the parts of the row that shape the sound, rather than the whole table,
             // so an edit to one row leaves the ingredients of the others as they were.
             return fmt::format("{} {} {} {}", kSoundEdition, sources.fingerprint(row[0] + ".csd"),
                                row[2], row[3]);
           },
           [=, &sources] { return makeSound(sources.folder(), row, resource, scratch); }});
    }
  }
  return recipes;
}

}  // namespace bake
