/*
 * Feeds small pieces of XML to parseIndex and checks what the resulting item answers: which title
 * it took, on which markets it counts as available, and where its picture lies. Nothing is read
 * from disk.
 */
#include "promotion/package_index.h"

#include <gmock/gmock.h>

namespace promotion {
namespace {

// The root and the item have arbitrary names, and loose text and a comment stand between them, so
// every test also shows that these do not matter. An index that fails to parse becomes an empty
// one, on which at(0) throws.
IndexItem itemOf(const std::string& elements, std::string_view language = "en") {
  return parseIndex("<any>text<!-- note --><thing>" + elements + "</thing></any>", language)
      .value_or(PackageIndex{})
      .at(0);
}

TEST(PackageIndex, TakesTheLastTextInTheLanguageOrElseTheFirstEnglishOne) {
  const auto title = [](const std::string& lang, const std::string& text) {
    return "<title lang='" + lang + "'>" + text + "</title>";
  };
  // The language asked for wins wherever it stands.
  EXPECT_EQ(itemOf(title("de", "Hallo") + title("en", "Hello"), "de").title, "Hallo");
  EXPECT_EQ(itemOf(title("en", "Hello") + title("de", "Hallo"), "de").title, "Hallo");
  // French is missing, so English steps in: the empty title is passed over and the first with text
  // is taken.
  EXPECT_EQ(itemOf(title("en", "") + title("en", "One") + title("en", "Two"), "fr").title, "One");
  // English asked for as the language itself gives the last text, trimmed and with its entity
  // decoded.
  EXPECT_EQ(itemOf(title("en", "One") + title("en", "\n  R &amp; D ")).title, "R & D");
  // No other language stands in for English.
  EXPECT_EQ(itemOf(title("de", "Hallo")).title, "");
}

TEST(PackageIndex, AnEmptyStoreIdCountsForTheCarouselButNotForTheNews) {
  // The links for the carousel take the mere presence of an id as available, while storeLink needs
  // a value. The only link element is of type lite, so the full one has nothing.
  const IndexItem item =
      itemOf("<iOSAppId/><nookAppEAN>1</nookAppEAN><link type='lite'><iOSAppId/></link>");
  EXPECT_TRUE(item.marketLinkLite.isAvailableOn("apple"));
  EXPECT_FALSE(item.marketLinkFull.isAvailableOn("apple"));
  EXPECT_FALSE(item.storeLink.isAvailableOn("apple"));
  EXPECT_TRUE(item.storeLink.isAvailableOn("nook"));
  EXPECT_FALSE(item.storeLink.isAvailableOn(""));
}

TEST(PackageIndex, APictureOutsideItsFolderIsMissing) {
  // The last picture wins, and two dots inside a name are not a step to the parent folder.
  EXPECT_EQ(itemOf("<img>old.jpg</img><img>a..b.jpg</img>").pictureIn("n1"), "n1/a..b.jpg");
  // The last name enters a folder first, but its two steps up still end above n1.
  for (const std::string name : {"", "/etc/passwd", "../1.jpg", "a/../../1.jpg"}) {
    EXPECT_EQ(itemOf("<img>" + name + "</img>").pictureIn("n1"), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace promotion
