/*
 * Measures the English texts with the desktop typesetter to see that they fit where the game shows
 * them, and checks that no two are alike. places() lists each place with its font size, width and
 * permitted lines, together with the ids shown there, partly taken from the game's own tables. Ids
 * that no place claims fall to the message board, so each text is measured at least once.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/typesetter.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "main/ambience/slide_shows.h"
#include "main/progress/checklist.h"
#include "main/progress/hint_table.h"
#include "main/state/items.h"
#include "main/state/messages.h"

namespace halden {
namespace {

const std::filesystem::path kResources = RESOURCES_DIR;

Messages english() {
  return Messages(engine::readFile(kResources / "text/en.tsv").value());
}

// A place where texts are shown. Where the game wraps nothing, the width is that of the button or
// plate behind the words.
struct Place {
  std::string name;
  int fontSize;
  float width;
  // The most lines that the words may take when wrapped to the width.
  std::size_t lines;
  std::vector<int> ids;
  std::string sentence = "YYYY";  // what is shown, with YYYY for the text
  bool bold = false;
};

template <typename Table, typename Field>
std::vector<int> idsIn(const Table& table, Field field) {
  std::vector<int> ids;
  for (const auto& row : table) {
    // Rows without a text are passed over, as they have nothing to measure.
    if (const std::optional<TextId> id = row.*field) ids.push_back(id->number());
  }
  return ids;
}

std::vector<Place> places(const Messages& texts) {
  // Used by two places with different limits: after text 9 on a single line of size 26, and with
  // text 37 as the sentence on up to three lines of size 21.
  const auto titles = idsIn(checklist(), &ChecklistItem::titleid);
  const auto slides = [](auto rows) { return idsIn(rows, &SlideRow::message); };
  std::vector<Place> all{
      {"task title", 26, 715, 1, titles, texts.getText(TextId{9}) + " YYYY"},
      {"task banner", 21, 424, 3, titles, texts.getText(TextId{37})},
      {"task description", 19, 715, 1, idsIn(checklist(), &ChecklistItem::descriptionid)},
      {"hint", 28, 460, 5, idsIn(hintTable(), &HintEntry::textid)},
      {"item caption", 19, 200, 1, idsIn(kItems, &ItemInfo::shortmessageid)},
      {"item description", 28, 940, 2, idsIn(kItems, &ItemInfo::messageid)},
      {"intro slide", 25, 994, 2, slides(introContent())},
      {"closing slide", 25, 924, 2, slides(cutsceneContent(Cutscene::closing))},
      {"showcase slide", 25, 924, 2, slides(cutsceneContent(Cutscene::showcase))},
      {"tutorial note", 22, 314, 4, {201, 202, 203, 204, 205, 206, 207, 209, 210, 211, 216, 217}},
      {"later note", 22, 314, 4, {218, 219, 322, 323, 324, 325, 326, 539, 541}},
      {"title note", 22, 950, 3, {50}},
      {"start button", 28, 250, 1, {57}},
      {"privacy button", 16, 120, 1, {1177}},
      {"privacy page", 22, 844, 19, {1178, 1179, 1180}},
      {"privacy page button", 28, 150, 1, {1176, 1181}, "YYYY 3"},
      {"checklist instructions", 22, 824, 2, {3}},
      {"hint button", 25, 330, 1, {17, 18, 19}, "YYYY >>"},
      {"hint screen link", 19, 160, 1, {23, 25}},
      {"inventory button", 28, 340, 1, {25, 38}},
      {"map title", 40, 960, 1, {120}},
      {"map exit", 23, 210, 1, {121}},
      {"parts store title", 30, 480, 1, {318}},
      {"parts store button", 32, 300, 1, {319, 321}},
      {"parts store error", 23, 350, 3, {320}},
      {"meow", 32, 220, 1, {543}},
      {"meow's meaning", 18, 220, 1, {544}, "[YYYY]"},
      {"rating question", 53, 800, 2, {518, 520, 522, 524, 526, 528, 530, 532}},
      {"rating button", 40, 520, 1, {519, 521, 523, 525, 527, 529, 531, 533}},
      {"rating refusal", 26, 580, 1, {517}},
      {"photo caption", 35, 900, 1, {8, 155}},
      {"painting title", 26, 974, 1, {633}, texts.getText(TextId{125}) + " - YYYY"},
      {"painting instructions", 21, 974, 1, {129}},
      {"painting colour", 25, 125, 1, {126, 127, 128}},
      {"end view title", 62, 900, 1, {132, 761}},
      {"emergency call", 28, 950, 4, {762}},
      {"end view button", 35, 240, 1, {157, 763, 764}},
      {"how to drive", 26, 400, 7, {355}},
      {"drive result", 34, 650, 3, {148, 149}, "YYYY", true},
      {"drive label", 28, 160, 1, {146, 147}, "YYYY", true},
      {"alert title", 32, 624, 1, {11, 20, 23, 28, 122, 130, 567, 1576}},
      {"alert", 25, 624, 3, {21, 22, 24, 33, 34, 41, 123, 124, 153, 352, 534, 535, 667, 1574}},
      {"alert button, one of three", 24, 190, 1, {10, 12, 13, 29, 31, 32, 134, 536, 1572, 1575}},
      {"sign-in banner", 28, 350, 2, {1573}},
      {"carousel title", 40, 900, 1, {107, 109}},
      {"carousel button", 26, 300, 1, {38, 106, 110, 111, 112, 113, 114, 115, 118}},
      {"carousel step", 22, 150, 1, {116, 117}},
      {"farewell", 20, 515, 8, {104}},
  };

  // The horn's description and the radio's name are also spoken.
  Place board{"message board", 25, 844, 3, {578, 633}};
  // The claimed ids are collected before the board is filled. A new text that is added to no place
  // is thus held to the board's limits: size 25, width 844, three lines. 578 and 633 are on the
  // board from the start because they also belong to other places and would be skipped here.
  std::set<int> placed;
  for (const Place& place : all) placed.insert(place.ids.begin(), place.ids.end());
  for (const auto& [id, words] : texts.all()) {
    if (!placed.contains(id)) board.ids.push_back(id);
  }
  all.push_back(board);
  return all;
}

TEST(Texts, EachFitsEveryPlaceThatShowsIt) {
  const Messages texts = english();
  desktop::Typesetter typesetter(kResources);
  for (const Place& place : places(texts)) {
    for (const int id : place.ids) {
      // The text is measured within its sentence, so a hint button's width includes the >> after
      // it. at() throws when a place names an id that has no text, where getText would yield a
      // notice in brackets.
      const std::string words = engine::replaceAll(place.sentence, "YYYY", texts.all().at(id));
      const auto lines = typesetter.breakLines(
          {words, place.fontSize, engine::Align::left, {place.width}, place.bold});
      SCOPED_TRACE(place.name + ", text " + std::to_string(id) + ": " + words);
      EXPECT_LE(lines.size(), place.lines);
      // Counting lines is not enough: one that could not be broken may still stick out.
      for (const desktop::TextLine& line : lines) EXPECT_LE(line.width, place.width);
    }
  }
}

TEST(Texts, NoneRepeatsAnother) {
  const Messages texts = english();
  std::map<std::string, int> firstUse;
  for (const auto& [id, words] : texts.all()) {
    // emplace leaves an existing entry alone and gives it back. If texts 5 and 9 were the same, 9
    // would get back 5 and the check would fail, printing the words.
    EXPECT_EQ(firstUse.emplace(words, id).first->second, id) << words;
  }
}

}  // namespace
}  // namespace halden
