/*
 * Runs the game, and at the end the curl transfers alone, against a local server that each test
 * sets up. A test points the settings at the server, chooses its answer, starts the game, then
 * compares the reports received, the log, the pictures and the stored state. The settings have to
 * be in place before the start that uses them. Answers are signed with keys from the same
 * settings, so a test decides whether a key matches.
 */
#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "engine/files.h"
#include "engine/strings.h"
#include "services/installation.h"
#include "services/loopback_server.h"
#include "support/package.h"

namespace halden {
namespace {

using namespace std::chrono_literals;
using support::Installation;
using support::LoopbackServer;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Clock = std::chrono::steady_clock;

constexpr ViewId kMoreGamesView = 160;

// A fenced block of the operator's guide.
std::string documented(const std::string& kind) {
  const std::string guide = engine::readFile(PROJECT_DIR "/docs/server.md").value_or("");
  const std::size_t start = guide.find('\n', guide.find("```" + kind)) + 1;
  return guide.substr(start, guide.find("\n```", start) - start);
}

// Undoes the encoding in reverse: first the percent codes of the three Base64 marks that are
// neither letter nor digit, then Base64 itself.
std::string decodeRequestKey(std::string_view field) {
  std::string key(field.substr(field.find('=') + 1));
  for (const std::string mark : {"+", "/", "="})
    key = engine::replaceAll(key, engine::percentEncode(mark), mark);
  // Base64 turns 4 characters into 3 bytes, so a key of 8 fills 6 of these 8 zeroed bytes. The
  // rest stay zero and end the C string that is returned.
  std::vector<unsigned char> plain(key.size());
  EVP_DecodeBlock(plain.data(), reinterpret_cast<const unsigned char*>(key.data()),
                  static_cast<int>(key.size()));
  return reinterpret_cast<const char*>(plain.data());
}

struct Online : testing::Test, Installation {
  void use(const LoopbackServer& server) { settings.server.BACKBONE_LOCATION = server.location(); }

  // The key covers exactly these entries. Anything that a test appends to the result is unsigned
  // and spoils the answer.
  std::string withKey(const std::string& entries) {
    return entries + ":NEW_SERVER_CONFIG_KEY=" +
           backbone::generateServerKey(backbone::splitServerString(entries),
                                       settings.server.configKey, machine.log);
  }

  // Answers the entries that name the package.
  std::string offer(LoopbackServer& server, const std::string& entry, const std::string& id,
                    const std::string& index) {
    const std::string zip =
        support::zipOf({{id + "/index.xml", index}, {id + "/quintale.jpg", "picture"}});
    server.offerPackage(id, zip);
    // Starts with a colon so that it can follow other entries. The key is made from the very bytes
    // that the server offers.
    return ":" + entry + "=" + id + ":" + entry +
           "_KEY=" + backbone::generateDataKey(zip, settings.server.contentKey);
  }
};

TEST_F(Online, TheFirstReportHasItsThirteenFieldsInOrder) {
  LoopbackServer server;
  use(server);
  startAndReachTitle();
  ASSERT_EQ(server.reports().size(), 1);
  const std::string form = server.reports().front();
  EXPECT_THAT(
      form, MatchesRegex("PELLWYN=INC&REQUEST_KEY=[A-Za-z0-9%]+&SERVER_CONFIG=0&DID=test-device&"
                         "GID=tql.hr&BID=full"
                         "&MID=google&VID=6&LID=en&OSCID=US&OSLID=en&CUSTOM_PRI=Hi&CUSTOM_SEC=NA"));
  // REQUEST_KEY is the second field of the form. 1800000000 is the machine's fixed time; the first
  // and last numbers are checked by shape only.
  EXPECT_THAT(decodeRequestKey(engine::split(form, '&').at(1)),
              MatchesRegex("[0-9]{1,6}:1800000000:te:tq:go:177:143:[0-9]{1,6}"));
}

TEST_F(Online, OnlyANewerValidConfigurationReplacesTheOneInForce) {
  LoopbackServer server;
  use(server);
  EXPECT_EQ(backbone::generateDataKey("hello", settings.server.contentKey), documented("key"));
  // The first answer is taken. The second has a matching key but repeats version 3, and the third
  // claims version 4 but has an entry added after its key was made, so both leave the first in
  // force.
  for (const std::string& answer : {documented("configuration"), withKey("NEW_SERVER_CONFIG=3:A=1"),
                                    withKey("NEW_SERVER_CONFIG=4") + ":A=1"}) {
    server.answerWith(answer);
    startAndReachTitle();
    EXPECT_EQ(game().stored.serverConfigContent, documented("configuration"));
  }
  EXPECT_THAT(server.reports().back(), HasSubstr("&SERVER_CONFIG=3&"));
}

TEST_F(Online, PackagesArriveOverHttpsAreShownAndOutliveARestart) {
  LoopbackServer server("localhost");
  use(server);
  settings.caFile = server.certificate();
  std::string games;
  for (int i = 0; i < 3; ++i) {
    games +=
        "<game><img>quintale.jpg</img><link><androidAppPackageName>a.b</androidAppPackageName></"
        "link></game>";
  }
  server.answerWith(
      withKey("NEW_SERVER_CONFIG=7:NEWSLIST_SEC_DELTA=0" +
              offer(server, "NEWSLIST_ID", "news1", documented("xml")) +
              offer(server, "CAROUSEL_ID", "games1", "<games>" + games + "</games>")));
  saveAt(kMoreGamesView);
  startAndReachTitle();
  EXPECT_THAT(pictures(), Contains(EndsWith("/news1/quintale.jpg")));
  tap(engine::kScreenCentre);
  settle();
  EXPECT_THAT(server.reports().back(), EndsWith("=news_tapped&CUSTOM_SEC=qtl"));
  // The carousel's package waits its turn. The ten seconds below let it arrive, and the second
  // run, which must not download, depends on that.
  EXPECT_FALSE(machine.log.contains("Downloading games1"));
  wait(10'000);
  settle();

  server.answerWith("");
  // The log is searched from its first line, so the first run's downloads would spoil the next
  // check.
  machine.log.lines.clear();
  startAndReachTitle();
  EXPECT_FALSE(machine.log.contains("Downloading"));
  EXPECT_THAT(pictures(), Contains(EndsWith("/news1/quintale.jpg")));
  tap({912, 95});
  leaveStartScreens();
  tap({512, 300});
  EXPECT_THAT(pictures(), Contains(EndsWith("/games1/quintale.jpg")));
  tap({512, 305});
  tap({780, 430});
  settle();
  EXPECT_THAT(server.reports().back(), EndsWith("=carousel_tapped&CUSTOM_SEC=a.b"));
  EXPECT_THAT(machine.host.opened,
              testing::ElementsAre(EndsWith("=example.pellwyn.quintale"), EndsWith("=a.b")));
}

TEST_F(Online, AServerThatMisbehavesNeverTouchesTheSave) {
  saveAt(views::forecourt);
  const std::string before = savedGame();
  const auto expectRefusal = [&](const std::string& line) {
    machine.log.lines.clear();
    startAndReachTitle();
    EXPECT_TRUE(machine.log.contains(line)) << line;
    EXPECT_EQ(savedGame(), before);
  };

  use(LoopbackServer());  // gone again at once
  expectRefusal("Network error");

  LoopbackServer garbling;
  use(garbling);
  // The length is given because a zero byte follows the first 20 characters, where a plain C
  // string would end.
  garbling.answerWith(std::string("NEW_SERVER_CONFIG=9:\0\xff\n=:", 25));
  expectRefusal("FAILED VALIDATION");
  // The key matches here, so it is the 1 MiB of padding that has to be refused, and as a transfer
  // error, not as a failed validation.
  garbling.answerWith(withKey("NEW_SERVER_CONFIG=9:PADDING=" + std::string(1 << 20, 'x')));
  expectRefusal("Network error");

  LoopbackServer unknown("localhost");
  LoopbackServer misnamed("other.example");
  // Vouches for the second server alone: the first fails for an unknown certificate, the second
  // for one made out to another name. No report may reach either.
  settings.caFile = misnamed.certificate();
  for (LoopbackServer* server : {&unknown, &misnamed}) {
    server->answerWith(documented("configuration"));
    use(*server);
    expectRefusal("Network error");
    EXPECT_TRUE(server->reports().empty());
  }
}

TEST_F(Online, AServerThatStallsHoldsUpNeitherStartNorFramesNorExit) {
  LoopbackServer server;
  server.stall();
  use(server);
  saveAt(views::forecourt, [this](GameState& game) {
    game.stored = {1, withKey("NEW_SERVER_CONFIG=1:NEWSLIST_ID=n1:NEWSLIST_ID_KEY=ABCDEF")};
  });
  const auto began = Clock::now();
  start();
  // The sleeps give the real transfer at least 60 ms over the 300 frames, while the game's own
  // time moves by kFrame a turn.
  for (int frame = 0; frame < 300; ++frame) {
    engine().advance(headless::kFrame);
    std::this_thread::sleep_for(200us);
  }
  EXPECT_THAT(pictures(), Contains("core/splash2.jpg"));
  EXPECT_TRUE(engine().platform.network.isBusy());
  quit();
  EXPECT_LT(Clock::now() - began, 5s);  // far from the time that a transfer is given
  EXPECT_THAT(support::filesIn(machine.documents.path()), Not(Contains("server_n1.zip")));
}

TEST(CurlNetwork, GivesUpADownloadThatIsTooLargeOrTooSlow) {
  LoopbackServer server;
  server.offerPackage("big", std::string(1001, 'x'));
  const support::TemporaryDirectory directory;
  const auto fails = [&](desktop::TransferLimit limit) {
    desktop::CurlNetwork network({.download = limit});
    bool failed = false;
    network.download(server.location() + "zippackages/big.zip", directory.path() / "big.zip",
                     [&](const engine::HttpResponse& response) { failed = response.isError; });
    // The callback writes to a local variable, so the lambda may not return until the network has
    // gone idle.
    for (; network.isBusy(); std::this_thread::sleep_for(1ms)) network.poll();
    // The file is there exactly when the download succeeded. The second call finds the copy left
    // by the first and has to end without it.
    EXPECT_NE(exists(directory.path() / "big.zip"), failed);
    return failed;
  };
  // The body is 1001 bytes: a limit of 1001 lets it through, 1000 does not. The last call keeps
  // 1001, so only the time can fail it.
  EXPECT_FALSE(fails({60s, 1001}));
  EXPECT_TRUE(fails({60s, 1000}));
  server.stall();
  EXPECT_TRUE(fails({100ms, 1001}));
}

TEST(BackboneSettings, AMistakeIsAnErrorThatNamesTheKey) {
  const support::TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "settings.toml";
  for (const std::string line :
       {"location = 'http://example.com/backbone/'", "configSalts = ['one']",
        "contentPositions = [0, 1, 2, 3, 4, 5]", "configPositions = [1, 2, 3, 4, 5, 33]"}) {
    support::writeFile(file, "[backbone]\n" + line);
    // The key is the text before the first space, so configSalts = ['one'] must be reported as
    // backbone.configSalts.
    EXPECT_THAT([&] { loadSettings({file}); }, testing::ThrowsMessage<SettingsError>(HasSubstr(
                                                   "backbone." + line.substr(0, line.find(' ')))));
  }
}

}  // namespace
}  // namespace halden
