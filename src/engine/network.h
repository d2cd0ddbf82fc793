#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
  bool isError = false;  // no answer came; `body` then says why
  int status = 0;
  std::string body;
};

// True for an http or https address whose host is this machine.
bool isLoopbackUrl(std::string_view url);

// Nothing here blocks, and listeners run only inside poll(), on the game's thread.
class Network {
 public:
  using Listener = std::function<void(const HttpResponse&)>;

  virtual ~Network() = default;
  virtual void post(const std::string& url, const std::vector<std::string>& headers,
                    const std::string& body, Listener listener) = 0;
  virtual void download(const std::string& url, const std::filesystem::path& file,
                        Listener listener) = 0;
  virtual void poll() = 0;
  virtual bool isBusy() const = 0;
};

}  // namespace engine
