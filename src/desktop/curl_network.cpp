/*
 * Runs each HTTP transfer on a thread of its own and hands the outcome to the thread that calls
 * poll. A request becomes a task around one Exchange, start launches it, and poll gives the
 * finished response to the listener. Workers use only their own copies of the arguments and
 * options, so the list of transfers needs no lock as long as one thread makes the calls.
 */
#include "desktop/curl_network.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

namespace desktop {
namespace {

using engine::HttpResponse;

// A server that sends nothing for this long is given up.
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;

// The reason travels in the body, where an answer would be.
HttpResponse failure(std::string reason) {
  return {.isError = true, .body = std::move(reason)};
}

CURL* newEasyHandle() {
  // Workers may arrive here together; a static local is initialised once while the others wait. A
  // null handle is later refused by curl_multi_add_handle and ends as "no transfer".
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  return kStarted == CURLE_OK ? curl_easy_init() : nullptr;
}

// One exchange with a server, whose answer goes into a stream. Redirections are not followed.
class Exchange {
 public:
  Exchange(const std::string& url, const std::string& caFile, TransferLimit limit,
           std::ostream& out)
      : out_(out), room_(limit.bytes) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
    // An empty proxy name overrides proxies set in the environment, so loopback requests stay on
    // this machine.
    if (engine::isLoopbackUrl(url)) set(CURLOPT_PROXY, "");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.time.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name lookup that hangs
    set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
    set(CURLOPT_WRITEDATA, this);
  }

  void setForm(const std::vector<std::string>& headers, const std::string& body) {
    for (const std::string& header : headers) {
      // Appending returns the head of the list, the same pointer from the second header on.
      // Without the release, reset would free the list it is about to hold.
      headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  // The response has no body unless it is a failure.
  HttpResponse perform(const std::stop_token& stop) {
    // An HTTP error is not a failure here: a 404 returns through its status, just as a 200 does.
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) return failure("no transfer");
    const CURLcode result = runUntilDone(stop);
    curl_multi_remove_handle(multi_.get(), easy_.get());
    if (result != CURLE_OK) return failure(curl_easy_strerror(result));
    // Buffered bytes may fail only now, for instance on a full disk, so this comes before success
    // is reported.
    if (!out_.flush()) return failure("the answer cannot be stored");
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status)};
  }

 private:
  template <typename Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  CURLcode runUntilDone(const std::stop_token& stop) {
    // Cuts the wait in curl_multi_poll short when a stop is requested. A wake-up that comes just
    // before the wait is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
      // With a single transfer, the first message is its result. The count is only a place for
      // libcurl to write to.
      if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count))
        return done->data.result;
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Reached after a stop request or an error of the multi handle.
    return CURLE_ABORTED_BY_CALLBACK;
  }

  static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count,
                             void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // A chunk that does not fit is refused whole. With 65536 bytes allowed and 60000 received, a
    // chunk of 8000 exceeds the 5536 left and fails the transfer.
    if (count > exchange.room_) return CURL_WRITEFUNC_ERROR;
    exchange.room_ -= count;
    const bool stored = exchange.out_.write(bytes, static_cast<std::streamsize>(count)).good();
    return stored ? count : CURL_WRITEFUNC_ERROR;
  }

  std::ostream& out_;
  std::uint64_t room_;
  // libcurl does not copy the header list, so it is declared before the easy handle and thus freed
  // after it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{newEasyHandle(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               curl_multi_cleanup};
};

}  // namespace

void CurlNetwork::post(const std::string& url, const std::vector<std::string>& headers,
                       const std::string& body, Listener listener) {
  Work work([url, headers, body, options = options_](const std::stop_token& stop) {
    std::ostringstream answer;
    Exchange exchange(url, options.caFile, options.answer, answer);
    exchange.setForm(headers, body);
    HttpResponse response = exchange.perform(stop);
    if (!response.isError) response.body = answer.str();
    return response;
  });
  start(std::move(work), std::move(listener));
}

void CurlNetwork::download(const std::string& url, const std::filesystem::path& file,
                           Listener listener) {
  Work work([url, file, options = options_](const std::stop_token& stop) {
    std::ofstream out(file, std::ios::binary);
    HttpResponse response = Exchange(url, options.caFile, options.download, out).perform(stop);
    std::error_code ignored;
    // The file was created before the transfer began, so a failure has to remove it. The error
    // code keeps the removal from throwing.
    if (response.isError) std::filesystem::remove(file, ignored);
    return response;
  });
  start(std::move(work), std::move(listener));
}

void CurlNetwork::start(Work work, Listener listener) {
  // The future must be taken before the task moves into its thread. The jthread passes its own
  // stop token to the task, and being the last member of Transfer it is stopped and joined first.
  std::future<HttpResponse> response = work.get_future();
  transfers_.push_back({std::move(listener), std::move(response), std::jthread(std::move(work))});
}

void CurlNetwork::poll() {
  // A list, so that a listener may start more meanwhile.
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    // Stepping on first keeps the loop valid after the erase. The transfer stays listed while its
    // listener runs, so isBusy() is still true there.
    const auto transfer = next++;
    if (transfer->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    transfer->listener(transfer->response.get());
    transfers_.erase(transfer);
  }
}

}  // namespace desktop
