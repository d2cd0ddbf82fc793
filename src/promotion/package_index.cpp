/*
 * Reads a package's XML index into plain items that own their strings, so nothing refers to the
 * document after parsing. Small helpers fetch attributes, texts, styles and store ids, itemOf
 * assembles them, and parseIndex runs it over the root's children. Missing parts become empty or
 * unset values instead of failing the whole index.
 */
#include "promotion/package_index.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/strings.h"
#include "promotion/storage.h"

namespace promotion {
namespace {

// No picture that can be loaded is this many pixels across.
constexpr double kLargestStyleNumber = 100'000;

// The view points into the document and is valid only as long as that is. A missing attribute
// reads as empty.
std::string_view attribute(pugi::xml_node element, const char* name) {
  return element.attribute(name).value();
}

pugi::xml_node lastChild(pugi::xml_node parent, const char* name) {
  pugi::xml_node last;
  for (const pugi::xml_node child : parent.children(name)) last = child;
  return last;
}

// Tells a missing element, which gives nothing, from an empty one, which gives an empty string.
std::optional<std::string> lastText(pugi::xml_node parent, const char* name) {
  const pugi::xml_node element = lastChild(parent, name);
  if (!element) return std::nullopt;
  return element.text().get();
}

std::string translated(pugi::xml_node item, const char* name, std::string_view language) {
  std::string text;
  for (const pugi::xml_node element : item.children(name)) {
    const std::string_view lang = attribute(element, "lang");
    // English fills in only while there is no text, but the wanted language always overwrites. For
    // "de", both the order en, de and the order de, en end with the German text.
    if (lang == language || (lang == "en" && text.empty())) text = element.text().get();
  }
  return text;
}

StoreLink storeLinkOf(pugi::xml_node parent) {
  return {.iOSAppId = lastText(parent, "iOSAppId"),
          .androidAppPackageName = lastText(parent, "androidAppPackageName"),
          .nookAppEAN = lastText(parent, "nookAppEAN"),
          .windowsAppId = lastText(parent, "windowsAppId")};
}

std::optional<TextStyle> styleOf(pugi::xml_node element) {
  if (!element) return std::nullopt;
  const auto number = [&](const char* name) {
    // A missing or unreadable number counts as 0, and 5000000 is cut to 100000.
    const double value = engine::parseNumber(attribute(element, name)).value_or(0);
    return static_cast<float>(std::clamp(value, -kLargestStyleNumber, kLargestStyleNumber));
  };
  // Maps 0 to 255 onto 0 to 1: 51 gives 0.2, and 300 is held at 1.
  const auto channel = [&](const char* name) { return std::clamp(number(name) / 255, 0.0F, 1.0F); };
  return TextStyle{.position = {number("x"), number("y")},
                   .box = {number("width"), number("height")},
                   .fontSize = number("fontsize"),
                   .color = {channel("red"), channel("green"), channel("blue")}};
}

IndexItem itemOf(pugi::xml_node element, std::string_view language) {
  IndexItem item{.title = translated(element, "title", language),
                 .description = translated(element, "description", language),
                 .shortcode = lastText(element, "shortcode").value_or(""),
                 .titlestyle = styleOf(lastChild(element, "titlestyle")),
                 .descripstyle = styleOf(lastChild(element, "descripstyle")),
                 .storeLink = storeLinkOf(element).withoutEmptyIds(),
                 .webLink = lastText(element, "webLink").value_or("")};
  for (const pugi::xml_node img : element.children("img")) {
    item.images.emplace_back(img.text().get());
  }
  for (const pugi::xml_node link : element.children("link")) {
    // Any type but "lite", even none, means the full game. A later link of the same kind replaces
    // the earlier one whole. Unlike storeLink, these keep empty ids.
    const bool lite = attribute(link, "type") == "lite";
    (lite ? item.marketLinkLite : item.marketLinkFull) = storeLinkOf(link);
  }
  // Without this element the model stays unset, which differs from false.
  if (const pugi::xml_node business = lastChild(element, "business")) {
    item.gameTrialModel = attribute(business, "type") == "trial";
  }
  return item;
}

}  // namespace

std::optional<std::string> IndexItem::pictureIn(const std::filesystem::path& folder) const {
  // Only the last image counts; an earlier one does not stand in for it.
  if (images.empty() || !staysInsideFolder(images.back())) return std::nullopt;
  return (folder / images.back()).string();
}

std::optional<PackageIndex> parseIndex(std::string_view xml, std::string_view language) {
  pugi::xml_document document;
  // Trimming lets an id or shortcode written on a line of its own still compare equal.
  if (!document.load_buffer(xml.data(), xml.size(),
                            pugi::parse_default | pugi::parse_trim_pcdata)) {
    return std::nullopt;
  }
  PackageIndex index;
  // The root's name is not checked. The order of its elements becomes the order of the index.
  for (const pugi::xml_node element : document.document_element()) {
    if (element.type() == pugi::node_element) index.push_back(itemOf(element, language));
  }
  return index;
}

std::optional<PackageIndex> loadIndex(const std::filesystem::path& file,
                                      std::string_view language) {
  const std::optional<std::string> xml = engine::readFile(file);
  return xml ? parseIndex(*xml, language) : std::nullopt;
}

}  // namespace promotion
