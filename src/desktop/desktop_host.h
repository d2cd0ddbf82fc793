#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform.h"

namespace desktop {

// The browser and the mail program, through xdg-utils.
class DesktopHost : public engine::Host {
 public:
  explicit DesktopHost(engine::Log& log) : log_(log) {}

  void openUrl(const std::string& url) override;
  bool composeMail(const engine::Mail& mail) override;
  void requestExit() override;

 private:
  bool start(std::vector<std::string> arguments);

  engine::Log& log_;
  std::vector<pid_t> children_;
};

}  // namespace desktop
