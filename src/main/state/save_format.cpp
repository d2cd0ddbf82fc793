/*
 * Turns a GameState into one comma-separated line and back. encodeSave and decodeSave send a
 * Writer or a Reader, which offer the same methods, through the same walk over the state, so a
 * field is known by its position alone. The Reader replaces what it can't use and remembers that
 * it did. decodeSave then checks the views, which need more than a range, and reports whole or
 * repaired.
 */
#include "main/state/save_format.h"

#include <limits>
#include <variant>
#include <vector>

#include "engine/strings.h"

namespace halden {
namespace {

// An empty field would vanish on reading.
constexpr std::string_view kEmpty = "NULL";
// Files written before the services' four fields end at field 195 and are whole; one that ends
// earlier has been cut short.
constexpr std::size_t kFewestFields = 195;

// Half of int's range leaves room for sums: with a 32-bit int, twice 1073741823 is 2147483646,
// which still fits.
constexpr int kMost = std::numeric_limits<int>::max() / 2;
constexpr int kLeast = -kMost;

// Both limits are inclusive and bind only the reader; the writer puts down whatever the field
// holds.
struct Number {
  int Flags::*field;
  int lowest;
  int highest;
};

// Fields 108 to 195. Existing files depend on this order.
constexpr std::variant<Flag, Number, std::string Flags::*> kSavedFlags[] = {
    &Flags::watchingIntro,
    &Flags::isRaining,
    &Flags::seenIntro,
    &Flags::isBarelyRaining,
    &Flags::defaultVarTrue,
    &Flags::defaultVarFalse,
    &Flags::testBool1,
    &Flags::testBool2,
    &Flags::testBool3,
    &Flags::testBool4,
    Number{&Flags::testColor1, 0, 100},
    Number{&Flags::testColor2, 0, 100},
    Number{&Flags::testColor3, 0, 100},
    Number{&Flags::testNumber, kLeast, kMost},
    Number{&Flags::computerTutorStep, 0, computerTutor::done},
    &Flags::deliveryOfGoggles,
    Number{&Flags::tutorStep, 0, tutor::over},
    Number{&Flags::partNumber1, 0, 9},
    Number{&Flags::partNumber2, 0, 9},
    Number{&Flags::partNumber3, 0, 9},
    Number{&Flags::partNumber4, 0, 9},
    &Flags::foundStorageRoomTire,
    &Flags::truckPainted,
    &Flags::isItemInDeliveryBox,
    &Flags::pickupOfGoggles,
    &Flags::truckTransInstalled,
    &Flags::gameOver,
    Number{&Flags::miniGameCredits, kLeast, kMost},
    Number{&Flags::rateAppReturnView, 0, views::last},
    &Flags::dovGameShowcased,
    &Flags::rateAppWasShown,
    &Flags::tutorMapExplained,
    Number{&Flags::mapOpenCountForAds, 0, 2},
    &Flags::catWasSaved,
    &Flags::foundLocationDelivery,
    &Flags::foundLocationStorage,
    &Flags::foundLocationCabin,
    &Flags::foundLocationParking,
    &Flags::deliveryOfBrake,
    &Flags::foundOtherTire,
    &Flags::deliveryOfEngine,
    &Flags::deliveryOfSirens,
    &Flags::securedSteering,
    &Flags::honked,
    &Flags::securedBrakes,
    &Flags::securedEngine,
    &Flags::securedBattery,
    &Flags::brakeFluidsAdded,
    &Flags::climbedTrainingTower,
    &Flags::brakeBublesBled,
    &Flags::securedTires,
    &Flags::engineOilAdded,
    &Flags::securedHealights,
    &Flags::securedLightbar,
    &Flags::hadNap,
    &Flags::downPole,
    &Flags::playedFoose,
    &Flags::securedAuxLadders,
    &Flags::securedSirens,
    &Flags::fusesSolved,
    &Flags::lastValidFuse,
    &Flags::purpleFuseIn,
    &Flags::greenFuseIn,
    &Flags::redFuseIn,
    &Flags::blueFuseIn,
    &Flags::securedLEDs,
    &Flags::securedSignalsUnit,
    &Flags::securedCBUnit,
    &Flags::lightsWereTurnedatLeastOnce,
    &Flags::cbWasTurnedatLeastOnce,
    &Flags::foundWhiteCabStab,
    &Flags::foundBlueToolStab,
    &Flags::foundBootNut,
    &Flags::foundFishNut,
    &Flags::foundBucketNut,
    &Flags::foundOxySR,
    &Flags::foundOxyOS,
    &Flags::foundOxyGD,
    &Flags::foundOxyTA,
    &Flags::alarmTested,
    &Flags::securedNuts,
    &Flags::laddersLubbed,
    &Flags::securedHose,
    &Flags::securedSwitches,
    &Flags::deliveryOfPnP,
    &Flags::securedStabLegs,
    &Flags::securedPlate,
    &Flags::userApprovedGameCenterLogin,

};

// Progress becomes const Flags for the writer and Flags for the reader, so one loop serves both.
// The kind of entry in the table picks the method called.
template <typename Pass, typename Progress>
void processFlagsFile(Pass& pass, Progress& flags) {
  for (const auto& saved : kSavedFlags) {
    if (const auto* flag = std::get_if<Flag>(&saved)) {
      pass.boolean(flags.**flag);
    } else if (const auto* number = std::get_if<Number>(&saved)) {
      pass.number(flags.*number->field, number->lowest, number->highest);
    } else {
      pass.text(flags.*std::get<std::string Flags::*>(saved));
    }
  }
}

// The one list of fields, walked by both the writer and the reader.
template <typename Pass, typename State>
void processGameFile(Pass& pass, State& game) {
  pass.reserved();
  pass.reserved();
  pass.boolean(game.state.flagPlayNoises);
  // Any number in range passes here, and a bad one becomes 0 rather than the start view, which
  // leaves the choice to the check in decodeSave.
  pass.number(game.view, kLeast, kMost, 0);
  pass.item(game.selectedItem);
  for (const ItemInfo& info : kItems) {
    // The hand has no fields and keeps its start values. The other 51 items take two each: camera,
    // with enum value 1, has fields 6 and 7, and paintgun, with 51, has 106 and 107.
    if (info.item == Item::hand) continue;
    pass.boolean(game.items[info.item].found);
    pass.boolean(game.items[info.item].presentInInventory);
  }
  processFlagsFile(pass, game.flags);
  pass.laterNumber(game.stored.serverConfigVersion, 0);
  pass.text(game.stored.serverConfigContent);
  pass.laterNumber(game.stored.newsNextIndex, 1);
  pass.date(game.stored.newsLastDisplayDate);
}

struct Writer {
  void text(std::string_view value) { content.append(",").append(value.empty() ? kEmpty : value); }
  void boolean(bool value) { text(value ? "true" : "false"); }
  void reserved() { boolean(false); }
  void number(std::int64_t value, auto... /*limits*/) { text(std::to_string(value)); }
  void laterNumber(std::int64_t value, int /*otherwise*/) { number(value); }
  void item(std::optional<Item> value) { text(value ? infoOf(*value).key : ""); }
  void date(std::optional<std::int64_t> value) { text(value ? std::to_string(*value) : ""); }

  std::string content;
};

// Reads into a state that holds the start values.
class Reader {
 public:
  // fields_ is declared before repaired_ and so is filled first; the count depends on that. Its
  // views point into content, which must outlive the Reader.
  explicit Reader(std::string_view content)
      : fields_(engine::split(content, ',')), repaired_(fields_.size() < kFewestFields) {}

  bool repaired() const { return repaired_; }

  void text(std::string& value) { value = next(); }
  // Anything but "true" is read as false and isn't reported as a repair.
  void boolean(bool& value) { value = next() == "true"; }
  void reserved() { next(); }

  // Without a fallback a bad value leaves the field at its start value: "250" for testColor1,
  // limited to 0 to 100, keeps 100 and marks the file repaired.
  void number(int& value, int lowest, int highest, std::optional<int> otherwise = {}) {
    const auto read = engine::parseInteger(next());
    const bool fits = read && lowest <= *read && *read <= highest;
    value = fits ? static_cast<int>(*read) : otherwise.value_or(value);
    repaired_ |= !fits;
  }

  // An absent number isn't damage, as older files end before it. It gives the fallback, and so
  // does an unreadable one, which date marks as a repair.
  void laterNumber(std::int64_t& value, int otherwise) {
    std::optional<std::int64_t> read;
    date(read);
    value = read.value_or(otherwise);
  }

  void date(std::optional<std::int64_t>& value) {
    const std::string_view field = next();
    value = engine::parseInteger(field);
    repaired_ |= !value && !field.empty();
  }

  void item(std::optional<Item>& value) {
    // Asked before next moves on, because a missing field and "NULL" both read as empty: "NULL"
    // means nothing in hand, a missing field means damage.
    const bool missing = index_ >= fields_.size();
    const std::string_view key = next();
    value = itemNamed(key);
    if (missing || (!value && !key.empty())) {
      value = Item::hand;
      repaired_ = true;
    }
  }

 private:
  // Past the end it keeps giving empty fields, so the walk can finish on a file of any length.
  std::string_view next() {
    const std::string_view field = index_ < fields_.size() ? fields_[index_] : "";
    ++index_;
    return field == kEmpty ? "" : field;
  }

  std::vector<std::string_view> fields_;
  std::size_t index_ = 0;
  bool repaired_;
};

}  // namespace

std::string encodeSave(const GameState& game) {
  Writer writer;
  processGameFile(writer, game);
  return writer.content;
}

SaveHealth decodeSave(std::string_view content, GameState& game) {
  // Start values come first, since the Reader leaves a bad number as it found it.
  game = {};
  Reader reader(content);
  processGameFile(reader, game);

  Flags& flags = game.flags;
  // Any negative means locked, so -5 becomes the usual -1 without counting as a repair.
  if (flags.miniGameCredits < 0) flags.miniGameCredits = Flags{}.miniGameCredits;
  // These checks wait for the whole walk: view is field 4, but the tutorStep that picks its
  // replacement is field 124. With an unknown view, step 7 leads to start and step 200 to
  // forecourt.
  const bool lost = !views::exists(game.view);
  const bool lostReturn = flags.rateAppReturnView != 0 && !views::exists(flags.rateAppReturnView);
  if (lost) game.view = flags.tutorStep < tutor::over ? views::start : views::forecourt;
  if (lostReturn) flags.rateAppReturnView = views::forecourt;
  return reader.repaired() || lost || lostReturn ? SaveHealth::repaired : SaveHealth::whole;
}

}  // namespace halden
