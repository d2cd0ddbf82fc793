#include "engine/network.h"

#include <regex>

namespace engine {

bool isLoopbackUrl(std::string_view url) {
  // The slash at the end keeps out "localhost.example.com" and "localhost@example.com".
  static const std::regex kLoopback(
      R"(^https?://(localhost|127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3}|\[::1\])(:\d{1,5})?/)");
  return std::regex_search(url.begin(), url.end(), kLoopback);
}

}  // namespace engine
