#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "main/hud/context.h"

namespace halden {

// Takes four framed pictures of the truck and offers to send them.
class PictureTool : private Context {
 public:
  static constexpr std::string_view kFrame = "camera/picturetemplate.png";

  explicit PictureTool(const Context& context);

  void startSeries();
  bool isRunning() const { return shot_.has_value(); }
  void raiseFrame() const { frame_.toFront(); }

 private:
  std::filesystem::path fileOf(std::size_t shot) const;
  void prepareToTakeAPicture(std::size_t shot);
  void takeAPicture(std::size_t shot);
  void endSeries();

  Handle frame_;
  std::optional<std::size_t> shot_;
};

}  // namespace halden
