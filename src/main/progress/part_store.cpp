/*
 * Runs the shop computer: four wheels set a part number, and orderPart looks it up and turns the
 * game to the place of delivery or to the error view. The digits, the orders made and the
 * tutorial's step all live in the flags. orderPart moves the step by the outcome, and
 * showComputerTutorNotes picks a note from step and view.
 */
#include "main/progress/part_store.h"

#include <algorithm>
#include <array>

#include "main/hud/sounds.h"

namespace halden {
namespace {

struct Order {
  int partNumber;
  // Set by the order and checked by the lookup, so each part can be ordered once.
  Flag ordered;
  ViewId deliveredTo;
};

constexpr std::array<Order, 5> kOrders{{
    {2112, &Flags::deliveryOfGoggles, views::deliveryBox},
    {4422, &Flags::deliveryOfBrake, views::deliveryBox},
    {7777, &Flags::deliveryOfEngine, views::engineDelivery},
    {5678, &Flags::deliveryOfSirens, views::deliveryBox},
    {8800, &Flags::deliveryOfPnP, views::plateDelivery},
}};

struct Wheel {
  int Flags::*digit;
  float x;
};

constexpr Wheel kWheels[] = {{&Flags::partNumber1, 335},
                             {&Flags::partNumber2, 466},
                             {&Flags::partNumber3, 595},
                             {&Flags::partNumber4, 725}};

constexpr TextId kTitle = 318;
constexpr TextId kOrder = 319;
constexpr TextId kNoSuchPart = 320;
constexpr TextId kTryAgain = 321;
constexpr TextId kBoxIsFull = 352;

constexpr Point kFormNotePlace{-300, 120};
constexpr Note kFirstNote{322, kFormNotePlace};
constexpr Note kAfterMistakeNote{323, kFormNotePlace};
constexpr Note kTurnWheelsNote{324, kFormNotePlace};
constexpr Note kErrorNote{325, {250, 200}};
constexpr Note kDeliveredNote{326, {-250, 230}};

}  // namespace

void PartStore::turnPartNumberWheel(int wheel) {
  // A number that names no wheel only clicks.
  if (wheel >= 1 && wheel <= std::ssize(kWheels)) {
    int& digit = flags.*kWheels[wheel - 1].digit;
    // Turns upwards only, and 9 goes back to 0.
    digit = (digit + 1) % 10;
  }
  sounds.makeClickNoise();
}

int PartStore::partNumber() const {
  int number = 0;
  // Wheels at 4, 4, 2, 2 give 4, 44, 442 and then 4422.
  for (const Wheel& wheel : kWheels) number = number * 10 + flags.*wheel.digit;
  return number;
}

void PartStore::orderPart() {
  // One flag serves all places of delivery, so an engine not yet collected also holds up an order
  // for goggles.
  if (flags.isItemInDeliveryBox) return showAlert(text::warning, kBoxIsFull);

  const auto* order = std::find_if(kOrders.begin(), kOrders.end(), [&](const Order& candidate) {
    return candidate.partNumber == partNumber() && !(flags.*candidate.ordered);
  });
  int& step = flags.computerTutorStep;
  // A part that was ordered before ends here too, just like an unknown number.
  if (order == kOrders.end()) {
    game.view = views::orderError;
    sounds.makeNoise("audio/computererror.mp3");
    if (step == computerTutor::firstNoteSeen) step = computerTutor::wrongNumber;
    return;
  }
  flags.*order->ordered = true;
  flags.isItemInDeliveryBox = true;
  game.view = order->deliveredTo;
  // A finished tutorial is not started again by a later order.
  if (step < computerTutor::done) step = computerTutor::ordered;
  sounds.makeNoise("audio/doorbell.mp3");
}

void PartStore::drawPartStore() {
  texts_.replace(stage.addGroup());
  const auto write = [&](const engine::Text& text, Point centre, Color color = engine::kWhite) {
    stage.addText(text, centre, color).moveInto(texts_);
  };
  write({getText(kTitle), scaleFontSize(34)}, {432, 120});

  // The views other than the form get the error text and the label for another try.
  const bool isForm = game.view == views::orderForm;
  if (isForm) {
    const float y = config.targetStore == "apple" ? 282 : 270;
    for (const Wheel& wheel : kWheels) {
      write({std::to_string(flags.*wheel.digit), 100, Align::centre, {119}}, {wheel.x, y});
    }
  } else {
    write({getText(kNoSuchPart), scaleFontSize(26), Align::left, {350, 160}}, {552, 312},
          {1, 0, 0});
  }
  write({getText(isForm ? kOrder : kTryAgain), scaleFontSize(36), Align::centre, {300}},
        {522, 400});
}

// Steps are compared by size, so their constants must stay in the order of the tutorial.
void PartStore::showComputerTutorNotes() {
  int& step = flags.computerTutorStep;
  if (step >= computerTutor::done) return;

  if (game.view == views::orderError) {
    notes_.addNoteWithSound(kErrorNote);
  } else if (game.view != views::orderForm) {
    // Away from the computer's views, a note is due only right after an order; it is the last one
    // and ends the tutorial.
    if (step != computerTutor::ordered) return;
    step = computerTutor::done;
    notes_.addNote(kDeliveredNote);
  } else if (step < computerTutor::firstNoteSeen) {
    step = computerTutor::firstNoteSeen;
    notes_.addNoteWithSound(kFirstNote);
  } else {
    notes_.addNote(step == computerTutor::firstNoteSeen ? kTurnWheelsNote : kAfterMistakeNote);
  }
}

}  // namespace halden
