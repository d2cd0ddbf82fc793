#include "backbone/settings.h"

#include "engine/network.h"

namespace backbone {

bool isAcceptableLocation(std::string_view url) {
  return url.ends_with("backbone/") && (url.starts_with("https://") || engine::isLoopbackUrl(url));
}

}  // namespace backbone
