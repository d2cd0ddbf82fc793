/*
 * Works out the store, the language and the landing pages from the settings at start-up. The store
 * is set first, as the choice of language source and the page addresses depend on it.
 */
#include "main/state/config.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace halden {
namespace {

constexpr std::pair<std::string_view, std::string_view> kRenamedCodes[] = {
    {"id", "ido"}, {"in", "ido"}, {"mo", "ro"}, {"nb", "no"}, {"nn", "no"}, {"vn", "vi"}};

bool mentionsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](auto word) { return text.find(word) != std::string_view::npos; });
}

}  // namespace

// Lower-cases the preference, then goes by its first two letters: nb-NO gives no, pt_BR gives pt,
// and an empty one gives en.
std::string languageCodeOf(std::string preference) {
  for (char& letter : preference) letter = std::tolower(static_cast<unsigned char>(letter));
  const std::string code = preference.substr(0, 2);
  if (code == "zh") {
    // Marks of the simplified script win: zh-TW gives zht, but zh-Hant-CN gives zhs, as does a
    // bare zh.
    const bool traditional =
        !mentionsAny(preference, {"hans", "cn", "rsg"}) && mentionsAny(preference, {"hant", "tw"});
    return traditional ? "zht" : "zhs";
  }
  for (const auto& [from, to] : kRenamedCodes) {
    if (code == from) return std::string(to);
  }
  return code.size() == 2 ? code : "en";
}

// The Settings base is filled before targetStore, which reads system from it.
Config::Config(Settings settings, engine::Log& log)
    : Settings(std::move(settings)), targetStore(system.isSimulator() ? "google" : system.store) {
  log.print("BOOTUP: Target app store is " + system.store);
  setLanguageAndLandingPages(log);
}

void Config::setLanguageAndLandingPages(engine::Log& log) {
  // English is the only language with texts, so it is selected whatever the device prefers.
  const std::string code = languageCodeOf(targetStore == "apple" ? system.language : system.locale);
  if (code == selectedLang) log.print("BOOTUP: Language is " + code);

  if (targetStore == "windows") {
    LANDING_PAGE_WITH_LOCAL = LANDING_PAGE;
    FB_url_PW_WITH_LOCAL = facebookSharePage + LANDING_PAGE;
    return;
  }
  // With en selected and the apple store this is en/itunes/full/.
  const std::string edition =
      selectedLang + "/" + (targetStore == "apple" ? "itunes" : targetStore) + "/full/";
  LANDING_PAGE_WITH_LOCAL = LANDING_PAGE + "game/" + edition;
  FB_url_PW_WITH_LOCAL = LANDING_PAGE + "gbt/" + edition;
}

}  // namespace halden
