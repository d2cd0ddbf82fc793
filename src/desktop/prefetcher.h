#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/decoding.h"

namespace desktop {

// Decodes pictures ahead of need, each on a thread of its own, and holds them until they are
// taken or no longer wanted.
class Prefetcher {
 public:
  // Safe to call from several threads at once.
  using Decode = std::function<bool(const Decoding&, Bitmap&)>;

  explicit Prefetcher(Decode decode) : decode_(std::move(decode)) {}
  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;
  ~Prefetcher() { finish(); }

  // Lets go of the pictures not named, and starts on those not yet under way. Answers how many
  // bytes it let go of.
  std::size_t want(const std::vector<Decoding>& pictures);
  struct Decoded {
    Bitmap bitmap;
    double milliseconds = 0;  // that the decoding took
  };

  // The decoded picture, after it is done if it is still under way. Nothing if it was not
  // wanted or would not decode.
  std::optional<Decoded> take(const std::string& key);
  // Waits until every picture wanted is decoded.
  void finish();
  // Of the pictures wanted, done or not.
  std::size_t bytes() const;

 private:
  struct Job {
    std::string key;
    std::size_t bytes = 0;
    Bitmap bitmap;
    // In milliseconds; negative when the picture would not decode.
    std::future<double> decoded;
  };

  // Those let go of while under way, whose threads must end before their bitmaps go.
  void forgetFinished();

  Decode decode_;
  std::vector<std::unique_ptr<Job>> jobs_;
  std::vector<std::unique_ptr<Job>> leaving_;
};

}  // namespace desktop
