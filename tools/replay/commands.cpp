/*
 * Turns one line of text into work on the engine and one line of JSON in reply. The line is
 * wrapped in a reader that hands out its words from left to right, so the order of the reads is
 * the order of the arguments. Queries are answered directly, while input, time and screenshots go
 * through act. A problem found on the way is thrown as a runtime_error and becomes an error reply.
 */
#include "replay/commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "headless/driver.h"

namespace replay {
namespace {

using Json = nlohmann::ordered_json;
using engine::Phase;

class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <typename Value>
  Value next() {
    Value value{};
    if (!(words_ >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
  }

  template <typename Value>
  Value last() {
    // Reads the value first, then insists that nothing but white space follows: "5 6" fails here
    // although 5 is valid.
    Value value = next<Value>();
    end();
    return value;
  }

  engine::Point point() {
    const auto x = next<float>();
    return {x, last<float>()};
  }

  std::string rest() {
    std::string text;
    // Skips leading blanks but keeps inner ones. With no words left, the read fails and text stays
    // empty, which end() relies on.
    std::getline(words_ >> std::ws, text);
    return text;
  }

  void end() {
    if (!rest().empty()) throw std::runtime_error("too many arguments");
  }

 private:
  std::istringstream words_;
};

void require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

Json number(float value) {
  // Rounds to hundredths, and whole results lose their fraction: 2.256 becomes 2.26, while 3.001
  // becomes the integer 3.
  const double rounded = std::round(value * 100.0) / 100;
  return rounded == std::floor(rounded) ? Json(static_cast<long>(rounded)) : Json(rounded);
}

Json look(Rig& rig) {
  const headless::Sight sight = headless::look(rig.engine);
  Json pictures = Json::array();
  for (const auto& [file, centre] : sight.pictures) {
    pictures.push_back({{"file", file}, {"x", number(centre.x)}, {"y", number(centre.y)}});
  }
  // Stays JSON null when no alert is up, so the key is present either way.
  Json alert;
  if (const engine::Alert* front = rig.engine.alerts.front()) {
    alert = {{"title", front->title}, {"message", front->message}, {"buttons", front->buttons}};
  }
  return {{"pictures", pictures},
          {"texts", sight.texts},
          {"sounds", std::exchange(rig.audio.played, {})},
          {"opened", std::exchange(rig.host.opened, {})},
          {"alert", alert}};
}

void act(Rig& rig, const std::string& command, Arguments& arguments) {
  const std::map<std::string, Phase> phases{
      {"down", Phase::began}, {"move", Phase::moved}, {"up", Phase::ended}};
  if (command == "tap") {
    headless::tap(rig.engine, arguments.point());
  } else if (phases.contains(command)) {
    rig.engine.touch({phases.at(command), arguments.point()});
  } else if (command == "wheel") {
    // Braces guarantee left-to-right evaluation, so x is read before y.
    const engine::Point at{arguments.next<float>(), arguments.next<float>()};
    rig.engine.wheel(at, arguments.last<float>());
  } else if (command == "key") {
    require(arguments.last<std::string>() == "back", "the only key is back");
    rig.engine.backKey();
  } else if (command == "answer") {
    const int button = arguments.last<int>();
    // Buttons count from 1; 0 is refused before the engine is asked.
    require(button >= 1 && rig.engine.alerts.answer(button), "no alert with that button is up");
  } else if (command == "wait") {
    const auto time = arguments.last<double>();
    require(time >= 0, "time cannot run backwards");
    headless::wait(rig.engine, time);
  } else if (command == "shot") {
    // Takes the whole remainder, so a file name may contain spaces.
    const std::string file = arguments.rest();
    require(!file.empty() && rig.window.saveShot(rig.engine.frame(), file),
            "cannot write the shot");
  } else {
    require(false, "unknown command: " + command);
  }
}

Json run(Rig& rig, Arguments arguments) {
  const auto command = arguments.next<std::string>();
  if (command == "look") {
    arguments.end();
    return look(rig);
  }
  if (command == "text") return {{"text", rig.messages.textNumbered(arguments.last<int>())}};
  act(rig, command, arguments);
  // An empty object means success with nothing to report.
  return Json::object();
}

}  // namespace

std::string answer(Rig& rig, const std::string& line) {
  Json reply;
  try {
    reply = run(rig, Arguments(line));
  } catch (const std::runtime_error& error) {
    reply = {{"error", error.what()}};
  }
  // Indent -1 keeps the reply on one line. Invalid UTF-8 is replaced instead of throwing, which
  // matters because this call is outside the try.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace replay
