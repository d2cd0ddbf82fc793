#pragma once

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "news/settings.h"
#include "promotion/package_index.h"

namespace news {

// Shows the articles of the news package in turn, one card at a time. Articles count from 1; an
// index that names none starts the round at random.
class News {
 public:
  explicit News(engine::Engine& engine) : engine_(engine) {}

  bool doWeHaveNewsToShow() const;
  // Both answer whether a card was opened.
  bool displayNewsIfEnoughTimeHasPassed(std::int64_t index, Date lastDate);
  bool displayNewsNOW(std::int64_t index);
  void stopNews();
  // Stays true for a moment after the card has gone, so that the game ignores the closing tap.
  bool isNewsDisplayedOnScreen() const;

  NewsSettings newsSettings;

 private:
  enum class Destination { none, store, survey, web };

  std::filesystem::path folder() const;
  promotion::PackageIndex loadArticles() const;
  std::optional<int> getNextIndexValidNewsIndex(const promotion::PackageIndex& articles,
                                                int from) const;
  std::optional<int> chooseArticle(const promotion::PackageIndex& articles,
                                   std::int64_t index) const;
  bool renderNews(std::int64_t index, Date date);
  void updateFlags(std::optional<int> nextIndex, Date date) const;

  void handleTapEventClose();
  void handleTapEventImage(const promotion::IndexItem& article);
  Destination destinationOf(const promotion::IndexItem& article) const;
  void reportTap(const promotion::IndexItem& article, Destination destination) const;
  void follow(const promotion::IndexItem& article, Destination destination) const;

  engine::Engine& engine_;
  engine::Handle card_;
  bool NEWS_DISPLAYED = false;
};

}  // namespace news
