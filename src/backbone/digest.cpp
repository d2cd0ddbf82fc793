#include "backbone/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cctype>

namespace backbone {

std::string md5Hex(std::string_view bytes) {
  std::array<unsigned char, kDigestLength / 2> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
    return {};
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string base64(std::string_view bytes) {
  std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size())));
  return text;
}

std::string saltedKey(const KeyRecipe& recipe, std::string_view text) {
  const std::string digest = md5Hex(fmt::format("{}{}{}", recipe.salts[0], text, recipe.salts[1]));
  if (digest.empty()) return {};
  std::string key;
  for (const int position : recipe.positions) {
    key += static_cast<char>(std::toupper(digest.at(position - 1)));
  }
  return key;
}

}  // namespace backbone
