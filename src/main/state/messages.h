#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "main/state/text_id.h"

namespace halden {

// The texts of one language.
class Messages {
 public:
  // Lines of id, tab, text, where "\n" stands for a line break. Other lines are comments.
  explicit Messages(std::string_view table);

  // A gap in the table comes back as a text that says so, to be seen on screen.
  std::string getText(std::optional<TextId> id) const;
  std::string textNumbered(int number) const;
  const std::map<int, std::string>& all() const { return texts_; }

 private:
  std::map<int, std::string> texts_;
};

}  // namespace halden
