#pragma once

#include <string>
#include <string_view>

#include "backbone/settings.h"

namespace backbone {

// Lower-case hexadecimal; empty where the system's policy forbids MD5.
std::string md5Hex(std::string_view bytes);

std::string base64(std::string_view bytes);

// The recipe's characters of the salted text's digest, in upper case; empty without a digest.
std::string saltedKey(const KeyRecipe& recipe, std::string_view text);

inline bool isValidKeySyntax(std::string_view key) {
  return key.size() == kKeyLength;
}

}  // namespace backbone
