/*
 * Checks what a call home sends and which answers reach the game. The simulated network keeps each
 * request, so a test reads the form from its body and answers by calling its listener. An answer
 * is judged by the line it leaves last in the log and by whether SERVER_UPDATE_FUNC is called.
 */
#include "backbone/server_link.h"

#include <gmock/gmock.h>

#include "support/test_machine.h"

namespace backbone {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct CallHome : testing::Test {
  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  ServerLink link{engine, "https://example.com/backbone/"};

  // Needs at least one request to have been sent. The reference may dangle once another is added,
  // so it should be read at once.
  const std::string& lastForm() const { return machine.network.requests.back().body; }
};

TEST_F(CallHome, SendsNothingWhenDisabledOrWithoutAServer) {
  link.backboneInfo.ENABLED = false;
  link.callHomeInitial("NA");
  ServerLink(engine, "").callHomeInitial("NA");
  EXPECT_TRUE(machine.network.requests.empty());
  EXPECT_TRUE(machine.log.lines.empty());
}

TEST_F(CallHome, EscapesValuesAndMarksMissingOnes) {
  link.callHome("a&b=c", "");
  // Unescaped, the & in the value would begin a new field and the = would split it; they arrive as
  // %26 and %3D.
  EXPECT_THAT(lastForm(), EndsWith("&MID=google&VID=NOT_SET&LID=NOT_SET&OSCID=US&OSLID=en&CUSTOM_"
                                   "PRI=a%26b%3Dc&CUSTOM_SEC="));

  // This locale names no country, so OSCID becomes ERROR while the language is still read as C.
  engine.platform.system.locale = "C.UTF-8";
  engine.platform.system.environment = "simulator";
  // A missing value is sent as the word ERROR, so the field itself is there in either case.
  link.callHome("SURVEY", std::nullopt);
  EXPECT_THAT(lastForm(), HasSubstr("&MID=simulator&"));
  EXPECT_THAT(lastForm(), EndsWith("&OSCID=ERROR&OSLID=C&CUSTOM_PRI=SURVEY&CUSTOM_SEC=ERROR"));
}

TEST_F(CallHome, PassesOnOnlyAnswersThatCarryAConfiguration) {
  std::vector<std::string> versions;
  link.backboneInfo.SERVER_UPDATE_FUNC = [&](const std::string& version, const std::string&) {
    versions.push_back(version);
  };
  // A response is judged by its error flag and its body: the last case has status 500 and is still
  // passed on, because its body holds a proper configuration.
  const std::pair<engine::HttpResponse, std::string> cases[] = {
      {{true, 0, "NEW_SERVER_CONFIG=1"}, "Network error"},
      {{false, 200, ""}, "No need to update"},
      {{false, 200, "NEW_SERVER_CONFIG=2:A=b,c"}, "not recognizing"},
      {{false, 200, "NEW_SERVER_CONFIG=3:ERROR=oops"},
       "server message:oops\n************************\n"},
      {{false, 200, "<html>"}, "missing critical"},
      {{false, 500, "NEW_SERVER_CONFIG=4"}, "received new configs"},
  };
  for (const auto& [response, line] : cases) {
    // Each answer gets a call of its own, since it goes to the listener of the newest request.
    link.callHomeInitial("NA");
    machine.network.requests.back().listener(response);
    EXPECT_THAT(machine.log.lines.back(), HasSubstr(line));
  }
  EXPECT_THAT(versions, testing::ElementsAre("4"));
}

}  // namespace
}  // namespace backbone
