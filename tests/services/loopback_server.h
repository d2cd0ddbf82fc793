#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/test_machine.h"

namespace httplib {
class Server;
}

namespace support {

// A real server on this machine, with the two addresses that the game knows.
class LoopbackServer {
 public:
  // With a host name it speaks https, under a self-signed certificate for that name.
  explicit LoopbackServer(const std::string& certifiedHost = "");
  ~LoopbackServer();

  const std::string& location() const { return location_; }
  std::filesystem::path certificate() const { return directory_.path() / "certificate.pem"; }

  void answerWith(std::string body);
  void offerPackage(const std::string& id, std::string zip);
  // Requests are accepted from now on, and never answered.
  void stall();
  // The forms posted so far, with the headers that the game must send checked.
  std::vector<std::string> reports() const;

 private:
  void route();
  std::string bodyFor(const std::string& path);

  TemporaryDirectory directory_;
  std::unique_ptr<httplib::Server> server_;
  std::string location_;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stalls_ = false;
  std::map<std::string, std::string> bodies_;  // by path
  std::vector<std::string> reports_;
};

}  // namespace support
