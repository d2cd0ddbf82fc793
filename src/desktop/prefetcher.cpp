/*
 * Runs each wanted decoding as an asynchronous job that writes into its own bitmap. want() brings
 * the jobs in line with a new list, and take() hands one result over, waiting if it must. A job
 * dropped midway moves from jobs_ to leaving_, where it stays until its thread is done.
 */
#include "desktop/prefetcher.h"

#include <algorithm>
#include <chrono>

namespace desktop {
namespace {

bool isDone(const std::future<double>& decoded) {
  return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::size_t Prefetcher::want(const std::vector<Decoding>& pictures) {
  forgetFinished();
  const auto isWanted = [&](const std::unique_ptr<Job>& job) {
    return std::ranges::any_of(pictures,
                               [&](const Decoding& picture) { return picture.key == job->key; });
  };
  std::size_t letGo = 0;
  for (auto& job : jobs_) {
    if (isWanted(job)) continue;
    letGo += job->bytes;
    // Destroying the future of a running std::async job would block here until it ended, so the
    // job is set aside instead. The move leaves a null behind, which is erased after the loop.
    leaving_.push_back(std::move(job));
  }
  std::erase(jobs_, nullptr);
  forgetFinished();

  for (const Decoding& picture : pictures) {
    // This also catches a key named twice in the list, and a failed job not yet taken, which is
    // not tried again.
    const bool isUnderWay = std::ranges::any_of(
        jobs_, [&](const std::unique_ptr<Job>& job) { return job->key == picture.key; });
    if (isUnderWay) continue;
    auto job = std::make_unique<Job>();
    job->key = picture.key;
    // Here rather than on the decoder's thread, so that the memory comes back to one heap.
    job->bytes = picture.bytesToDecode();
    job->bitmap.bytes.reserve(job->bytes);
    // The thread keeps a pointer to the bitmap, which stays valid when jobs_ grows because each
    // job is allocated on its own.
    job->decoded =
        std::async(std::launch::async, [decode = decode_, picture, bitmap = &job->bitmap] {
          const auto start = std::chrono::steady_clock::now();
          if (!decode(picture, *bitmap)) return -1.0;
          return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
        });
    jobs_.push_back(std::move(job));
  }
  return letGo;
}

std::optional<Prefetcher::Decoded> Prefetcher::take(const std::string& key) {
  const auto found =
      std::ranges::find_if(jobs_, [&](const std::unique_ptr<Job>& job) { return job->key == key; });
  if (found == jobs_.end()) return std::nullopt;
  const std::unique_ptr<Job> job = std::move(*found);
  // Removed even if decoding failed, so a later want() may start it again.
  jobs_.erase(found);
  const double milliseconds = job->decoded.get();
  if (milliseconds < 0) return std::nullopt;
  return Decoded{std::move(job->bitmap), milliseconds};
}

void Prefetcher::finish() {
  for (const auto& job : jobs_) job->decoded.wait();
  for (const auto& job : leaving_) job->decoded.wait();
  leaving_.clear();
}

std::size_t Prefetcher::bytes() const {
  std::size_t bytes = 0;
  for (const auto& job : jobs_) bytes += job->bytes;
  return bytes;
}

void Prefetcher::forgetFinished() {
  std::erase_if(leaving_, [](const std::unique_ptr<Job>& job) { return isDone(job->decoded); });
}

}  // namespace desktop
