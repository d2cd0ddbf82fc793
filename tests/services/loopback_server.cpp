/*
 * Serves the game's two kinds of request from a thread of its own, over http or https. Tests set
 * the answers and read the posted forms from their thread while httplib's workers handle requests,
 * so the answers, the reports and the stall flag are touched only under one mutex. A stalled
 * request waits in bodyFor until the destructor lets it go.
 */
#include "services/loopback_server.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <csignal>

namespace support {
namespace {

constexpr const char* kCallHome = "/backbone/callhome.php";

// Makes a key and a certificate for the host and writes the certificate to a file, so that a
// client can be told to accept it.
std::unique_ptr<httplib::Server> secureServer(const std::string& host,
                                              const std::filesystem::path& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  // Issuer and subject are the same, which makes it self-signed.
  X509_set_issuer_name(certificate, name);
  // Valid from an hour ago to an hour ahead, enough for a test run.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields above, so it has to come last.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"),
                                                       BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  // OpenSSL's context takes its own references, so the local owners may release theirs on return.
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& certifiedHost)
    : server_(certifiedHost.empty() ? std::make_unique<httplib::Server>()
                                    : secureServer(certifiedHost, certificate())) {
  std::signal(SIGPIPE, SIG_IGN);  // the game hangs up on some answers
  route();
  // Binding comes before the thread, because the system picks the port and the address must hold
  // it.
  location_ = fmt::format("{}://localhost:{}/backbone/", certifiedHost.empty() ? "http" : "https",
                          server_->bind_to_any_port("127.0.0.1"));
  // The constructor returns only once the server runs, so an early destructor has something to
  // stop.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Waiting handlers must be released before the server stops, or the join would wait for them
    // forever.
    const std::lock_guard lock(mutex_);
    stalls_ = false;
  }
  released_.notify_all();
  server_->stop();
  thread_.join();
}

void LoopbackServer::route() {
  server_->Post(kCallHome, [this](const httplib::Request& request, httplib::Response& response) {
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.get_header_value("Accept-Language"), "en-US");
    // Called before the lock is taken, because bodyFor locks the same mutex and it is not
    // recursive. A stalled report is thus recorded only after its release.
    response.body = bodyFor(request.path);
    const std::lock_guard lock(mutex_);
    reports_.push_back(request.body);
  });
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    response.body = bodyFor(request.path);
  });
}

std::string LoopbackServer::bodyFor(const std::string& path) {
  std::unique_lock lock(mutex_);
  // The wait gives up the mutex, so tests can still set answers and read reports during a stall.
  released_.wait(lock, [this] { return !stalls_; });
  // An unknown path gets an empty body, not an error.
  return bodies_[path];
}

void LoopbackServer::answerWith(std::string body) {
  const std::lock_guard lock(mutex_);
  bodies_[kCallHome] = std::move(body);
}

void LoopbackServer::offerPackage(const std::string& id, std::string zip) {
  const std::lock_guard lock(mutex_);
  // The name under which the game asks for the package, so the id must match the one it knows.
  bodies_["/backbone/zippackages/" + id + ".zip"] = std::move(zip);
}

void LoopbackServer::stall() {
  const std::lock_guard lock(mutex_);
  stalls_ = true;
}

std::vector<std::string> LoopbackServer::reports() const {
  const std::lock_guard lock(mutex_);
  // A copy made under the lock, since more forms may arrive while the test reads it.
  return reports_;
}

}  // namespace support
