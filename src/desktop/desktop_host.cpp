/*
 * Hands links and mail drafts to helper programs without waiting for them, so true means only that
 * the helper started. Exit goes through SDL's event queue, leaving the event loop to end by
 * itself.
 */
#include "desktop/desktop_host.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace desktop {

void DesktopHost::openUrl(const std::string& url) {
  start({"xdg-open", url});
}

bool DesktopHost::composeMail(const engine::Mail& mail) {
  std::vector<std::string> arguments{"xdg-email",  "--utf8", "--subject",
                                     mail.subject, "--body", mail.body};
  for (const auto& attachment : mail.attachments) {
    arguments.insert(arguments.end(), {"--attach", attachment});
  }
  return start(std::move(arguments));
}

void DesktopHost::requestExit() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

// No shell is involved, so nothing in an argument can become a command.
bool DesktopHost::start(std::vector<std::string> arguments) {
  // waitpid gives 0 while a child runs; an ended child is reaped and dropped here, at the next
  // start.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  // The pointers refer to the strings in `arguments`, which must stay unchanged until the spawn.
  // The null ends the list.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  if (const int error =
          posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ)) {
    log_.print("ERROR: Could not start " + arguments[0] + ": " + std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

}  // namespace desktop
