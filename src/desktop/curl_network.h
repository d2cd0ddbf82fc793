#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <list>
#include <string>
#include <thread>

#include "engine/network.h"

namespace desktop {

struct TransferLimit {
  std::chrono::milliseconds time;
  std::uint64_t bytes = 0;
};

struct NetworkOptions {
  std::string caFile;  // empty: the system's certificate authorities
  TransferLimit answer{std::chrono::seconds(30), 64 << 10};
  // Room for the largest package, stored without compression.
  TransferLimit download{std::chrono::minutes(5), 65 << 20};
};

// HTTP through libcurl. Each transfer has a thread, because even libcurl's non-blocking calls
// take longer than a frame over the certificates. Destruction abandons what is under way.
class CurlNetwork : public engine::Network {
 public:
  explicit CurlNetwork(NetworkOptions options = {}) : options_(std::move(options)) {}

  void post(const std::string& url, const std::vector<std::string>& headers,
            const std::string& body, Listener listener) override;
  // A download that fails leaves no file.
  void download(const std::string& url, const std::filesystem::path& file,
                Listener listener) override;
  void poll() override;
  bool isBusy() const override { return !transfers_.empty(); }

 private:
  using Work = std::packaged_task<engine::HttpResponse(std::stop_token)>;

  struct Transfer {
    Listener listener;
    std::future<engine::HttpResponse> response;
    std::jthread thread;
  };

  void start(Work work, Listener listener);

  NetworkOptions options_;
  std::list<Transfer> transfers_;
};

}  // namespace desktop
