/*
 * Checks how a server configuration is split, signed and validated, and which server locations are
 * accepted. withKey signs a text with the test recipe, and faultOf reduces validation to one
 * string, so a case is just a text and the message it should give. The checks have an order, and
 * several cases contain more than one fault to pin down which is named first.
 */
#include "backbone/server_config.h"

#include <gmock/gmock.h>

#include "support/test_machine.h"

namespace backbone {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The key expected below as a literal depends on these values, so a change here changes it too.
const KeyRecipe kRecipe{{"first-salt-1", "the-second-salt2"}, {3, 30, 7, 21, 12, 1}};

// Signs the entries as given. Anything a test appends to the result afterwards is not covered by
// the key.
std::string withKey(const std::string& text) {
  support::MemoryLog log;
  return text +
         ":NEW_SERVER_CONFIG_KEY=" + generateServerKey(splitServerString(text), kRecipe, log);
}

// Empty for a configuration that is accepted.
std::string faultOf(const std::string& content) {
  support::MemoryLog log;
  if (parseAndValidateServerData(content, kRecipe, log)) return "";
  // Relies on the reason being the last line logged. The prefix is cut off by its length and not
  // compared.
  return log.lines.back().substr(std::string_view("BACKBONE: FAILED VALIDATION: ").size());
}

TEST(ServerConfig, SplitsIntoEntriesOfWhichTheLastWins) {
  // Entries without a name, a value or an equals sign are dropped. For d=2=3 the value is what
  // follows the last equals sign, and the second a replaces the first.
  EXPECT_THAT(splitServerString("a=1::bare:b=:=c:d=2=3:a=4").entries,
              ElementsAre(Pair("a", "4"), Pair("d", "3")));
}

TEST(ServerConfig, TheKeyCoversEveryEntryInAnyOrder) {
  const std::string signedText = withKey("NEW_SERVER_CONFIG=3:NEWSLIST_SEC_DELTA=600");
  const std::string key = signedText.substr(signedText.size() - kKeyLength);
  EXPECT_EQ(key, "4CA558");
  // The same entries in another order, with the key in front, must still match.
  EXPECT_EQ(faultOf("NEW_SERVER_CONFIG_KEY=" + key + ":NEWSLIST_SEC_DELTA=600:NEW_SERVER_CONFIG=3"),
            "");
  EXPECT_EQ(faultOf(signedText + ":UNKNOWN=1"), "Invalid server key.");
  // The later key entry wins, and it differs only in case, so the comparison has to be case
  // sensitive.
  EXPECT_EQ(faultOf(signedText + ":NEW_SERVER_CONFIG_KEY=4ca558"), "Invalid server key.");
  // The extra entry also spoils the key, so this shows that an error code is looked for before the
  // key is compared.
  EXPECT_EQ(faultOf(signedText + ":ERROR=no"), "Contains an error code.");
  EXPECT_EQ(faultOf("NEW_SERVER_CONFIG=3"), "Server data has no key.");
}

TEST(ServerConfig, NamesTheFirstCheckThatFails) {
  // Where a limit is tested, the values sit on both sides of it: 3600 passes and 3601 does not.
  // 18446744073709551617 is 2^64 + 1, which would wrap round to 1 in 64 bits and seem to be in
  // range. The messages must match the log letter for letter, odd spellings included.
  const std::pair<std::string, std::string> cases[] = {
      {"NEW_SERVER_CONFIG=-4", ""},
      {"NEW_SERVER_CONFIG=+4", "Server data not parse-able."},
      {"NEW_SERVER_CONFIG=4.0", "Server data not parse-able."},
      {"NEW_SERVER_CONFIG=99999999999999999999", "Server data not parse-able."},
      {"CAROUSEL_ID=", ""},
      {"CAROUSEL_ID=../x:NEWSLIST_ID=a_b", "CAROUSEL_ID mustbe alphanumeric"},
      {"CAROUSEL_ID=c1:CAROUSEL_ID_KEY=12345", "CAROUSEL_ID_KEY empty in invalid syntax/size."},
      {"NEWSLIST_ID=n1", "NEWSLIST_ID_KEY empty in invalid syntax/size."},
      {"NEWSLIST_ID=n1:NEWSLIST_ID_KEY=ABCDEF:NEWSLIST_SEC_DELTA=3600", ""},
      {"NEWSLIST_SEC_DELTA=3601", "NEWSLIST_SEC_DELTA this number is out or range."},
      {"NEWSLIST_SEC_DELTA=18446744073709551617", "NEWSLIST_SEC_DELTA is not a number."},
      {"AD_FREQUENCY_INITIAL=1", "AD_FREQUENCY_ONGOING is not a number."},
      {"AD_FREQUENCY_ONGOING=5000", "AD_FREQUENCY_INITIAL is not a number."},
      {"AD_FREQUENCY_INITIAL=5000:AD_FREQUENCY_ONGOING=4999",
       "AD_FREQUENCY_ONGOING this number is out or range."},
      {"AD_FREQUENCY_NEWS=0:AD_NETWORK_PRILIST=admob>vungle:AD_VUNGLE_AS_HINT_INCENTIVE=TRUE", ""},
      {"AD_FREQUENCY_NEWS=101", "AD_FREQUENCY_NEWS this number is out or range."},
      {"AD_NETWORK_PRILIST=admob> vungle", "AD_NETWORK_PRILIST is not a matching what we expect."},
      {"AD_REVMOB_ENABLE_NATIVEBUTTON=true",
       "AD_REVMOB_ENABLE_NATIVEBUTTON is not a matching what we expect (TRUE or FALSE - case "
       "sensative)."},
      {"TYPEINT_A=x", "TYPEINT_A is not a valid int."},
      {"TYPEINT_A=-1:TYPESTRING=x:TYPEBOOL_B=2", "TYPEBOOL_B is not a valid bool."},
  };
  for (const auto& [entries, fault] : cases) {
    // Each text is signed after it is put together, so the key check passes and the named check is
    // what fails. A case with its own NEW_SERVER_CONFIG overrides the 1 given here.
    EXPECT_EQ(faultOf(withKey("NEW_SERVER_CONFIG=1:" + entries)), fault) << entries;
  }
}

TEST(Location, IsHttpsOrThisMachine) {
  for (const char* good : {"https://example.com/backbone/", "http://127.0.0.1:8080/a/backbone/",
                           "http://localhost/backbone/", "http://[::1]:80/backbone/"}) {
    EXPECT_TRUE(isAcceptableLocation(good)) << good;
  }
  // These would fool a check that looks only at how the address begins: in the last three, the
  // local name is part of a longer host or stands before the @, and the real host is example.com.
  for (const char* bad :
       {"https://example.com/", "http://example.com/backbone/", "file:///backbone/",
        "http://127.0.0.1.example.com/backbone/", "http://localhost@example.com/backbone/",
        "http://localhost:80@example.com/backbone/"}) {
    EXPECT_FALSE(isAcceptableLocation(bad)) << bad;
  }
}

}  // namespace
}  // namespace backbone
