/*
 * Checks how settings files are layered and refused, what a Config derives from settings, and how
 * message texts are looked up. Most loader tests write a small TOML file and load it after the
 * shipped one. The Config tests fill in the settings by hand and read the result and the lines it
 * logs.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "main/state/config.h"
#include "main/state/messages.h"
#include "support/test_machine.h"

namespace halden {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

Settings overriddenBy(const std::string& toml) {
  const support::TemporaryDirectory folder;
  engine::writeFileAtomically(folder.path() / "mine.toml", toml);
  // Later files win, so the order matters. Everything is read before the folder goes away on
  // return.
  return loadSettings({SOURCE_DIR "/assets/settings.toml", folder.path() / "mine.toml"});
}

TEST(Settings, LaterFileOverridesOnlyItsOwnKeys) {
  const Settings settings = overriddenBy("useAds = true\n[thisAppInfo]\nfulliOSAppId = '12'");
  EXPECT_TRUE(settings.useAds);
  EXPECT_EQ(settings.thisAppInfo.fulliOSAppId, "12");
  EXPECT_EQ(settings.system.store, "google");
  EXPECT_THAT(settings.LANDING_PAGE, HasSubstr(".example/"));
}

TEST(Settings, ErrorNamesTheFileAndTheFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"useAdds = true", "\"useAdds\""},      {"[thisAppInfo]\nid = ''", "\"thisAppInfo.id\""},
      {"useAds = 1", "\"useAds\""},           {"store = true", "\"store\""},
      {"thisAppInfo = 3", "\"thisAppInfo\""}, {"store = 'corner shop'", "corner shop"},
      {"environment = 'moon'", "moon"},       {"\nuseAds = ", "line 2"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { overriddenBy(one.first); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr("mine.toml"), HasSubstr(one.second))));
  }
  EXPECT_THAT([] { loadSettings({"no-such-file.toml"}); },
              ThrowsMessage<SettingsError>(StartsWith("no-such-file.toml: cannot be read")));
}

TEST(Config, LinksFollowTheStore) {
  // Store, environment, landing page, share page. On a device windows keeps the bare L/ and shares
  // F?u= followed by L/. In the simulator it gets the google links, though the log still names
  // windows.
  const std::array<std::string, 4> cases[] = {
      {"apple", "device", "L/game/en/itunes/full/", "L/gbt/en/itunes/full/"},
      {"nook", "device", "L/game/en/nook/full/", "L/gbt/en/nook/full/"},
      {"windows", "device", "L/", "F?u=L/"},
      {"windows", "simulator", "L/game/en/google/full/", "L/gbt/en/google/full/"},
  };
  for (const auto& [store, environment, landingPage, sharePage] : cases) {
    support::MemoryLog log;
    const Config config({.system = {.store = store, .environment = environment},
                         .LANDING_PAGE = "L/",
                         .facebookSharePage = "F?u="},
                        log);
    EXPECT_EQ(config.LANDING_PAGE_WITH_LOCAL, landingPage);
    EXPECT_EQ(config.FB_url_PW_WITH_LOCAL, sharePage);
    EXPECT_THAT(log.lines, testing::ElementsAre("BOOTUP: Target app store is " + store,
                                                "BOOTUP: Language is en"));
  }
}

TEST(Config, EveryLanguageIsRecognisedAndGetsEnglish) {
  const std::pair<std::string, std::string> cases[] = {
      {"EN_gb", "en"},     {"nn", "no"},  {"in_ID", "ido"}, {"zh-Hant", "zht"},
      {"zh_CN_TW", "zhs"}, {"zh", "zhs"}, {"x", "en"},      {"", "en"}};
  for (const auto& [locale, code] : cases) {
    support::MemoryLog log;
    EXPECT_EQ(languageCodeOf(locale), code);
    EXPECT_EQ(Config({.system = {.locale = locale}}, log).selectedLang, "en");
    // A recognised language other than English is not announced: in_ID gives ido, yet selectedLang
    // is en and no such line is logged.
    EXPECT_EQ(log.contains("Language is"), code == "en") << locale;
  }
}

TEST(Messages, GapsAreVisible) {
  // The text holds a backslash and an n, which must come back as a line break.
  const Messages messages("# comment\n8\tTwo\\nlines\n");
  EXPECT_EQ(messages.getText(text::gameTitle), "Two\nlines");
  EXPECT_EQ(messages.getText(text::ok), "[No text found for ID=10]");
  EXPECT_EQ(messages.getText(std::nullopt), "[No ID provided]");
}

}  // namespace
}  // namespace halden
