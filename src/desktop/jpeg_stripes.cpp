#include "desktop/jpeg_stripes.h"

#include <algorithm>
#include <optional>

namespace desktop {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStuffed = 0x00;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kRestartInterval = 0xDD;
constexpr unsigned char kFirstRestart = 0xD0;
constexpr unsigned char kLastRestart = 0xD7;
// Each colour in full, one sample to a pixel across and down.
constexpr unsigned char kNotSubsampled = 0x11;
// A block row of a picture whose colours are not subsampled.
constexpr int kBlockSide = 8;

unsigned char byteAt(std::string_view jpeg, std::size_t at) {
  return static_cast<unsigned char>(jpeg[at]);
}

int wordAt(std::string_view jpeg, std::size_t at) {
  return byteAt(jpeg, at) << 8 | byteAt(jpeg, at + 1);
}

// Baseline and extended sequential frames, coded by Huffman tables.
bool isSequentialFrame(unsigned char marker) {
  return marker == 0xC0 || marker == 0xC1;
}

// Progressive, lossless and arithmetic-coded frames, which cannot be cut.
bool isOtherFrame(unsigned char marker) {
  return marker >= 0xC2 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

struct Header {
  std::size_t heightAt = 0;  // where the frame's height is written
  std::size_t end = 0;       // just past the start of the scan
  int width = 0;
  int height = 0;
  int restartInterval = 0;  // in blocks
};

std::optional<Header> readHeader(std::string_view jpeg) {
  if (jpeg.size() < 4 || byteAt(jpeg, 0) != kMarker || byteAt(jpeg, 1) != kStartOfImage) {
    return std::nullopt;
  }
  Header header;
  int components = 0;
  for (std::size_t at = 2; at + 4 <= jpeg.size();) {
    if (byteAt(jpeg, at) != kMarker) return std::nullopt;
    const unsigned char marker = byteAt(jpeg, at + 1);
    if (marker == kMarker) {  // a fill byte
      ++at;
      continue;
    }
    const auto length = static_cast<std::size_t>(wordAt(jpeg, at + 2));
    const std::size_t next = at + 2 + length;
    if (length < 2 || next > jpeg.size()) return std::nullopt;
    if (isSequentialFrame(marker)) {
      if (length < 8) return std::nullopt;
      header.heightAt = at + 5;
      header.height = wordAt(jpeg, at + 5);
      header.width = wordAt(jpeg, at + 7);
      components = byteAt(jpeg, at + 9);
      if (length != 8 + 3 * static_cast<std::size_t>(components)) return std::nullopt;
      for (int component = 0; component < components; ++component) {
        if (byteAt(jpeg, at + 11 + 3 * component) != kNotSubsampled) return std::nullopt;
      }
    } else if (isOtherFrame(marker)) {
      return std::nullopt;
    } else if (marker == kRestartInterval) {
      if (length != 4) return std::nullopt;
      header.restartInterval = wordAt(jpeg, at + 4);
    } else if (marker == kStartOfScan) {
      // One scan must hold every colour, or the stripes would need the scans that follow.
      if (components == 0 || byteAt(jpeg, at + 4) != components) return std::nullopt;
      header.end = next;
      return header;
    }
    at = next;
  }
  return std::nullopt;
}

// The coded data between the restart markers, or nothing if another marker comes before the end.
std::vector<std::string_view> intervalsOf(std::string_view jpeg, std::size_t from) {
  std::vector<std::string_view> intervals;
  std::size_t start = from;
  // Markers are rare in coded data, and the search for them is most of the cutting's work.
  for (std::size_t at = jpeg.find(static_cast<char>(kMarker), from);
       at != std::string_view::npos && at + 1 < jpeg.size();
       at = jpeg.find(static_cast<char>(kMarker), at + 1)) {
    const unsigned char next = byteAt(jpeg, at + 1);
    if (next == kStuffed || next == kMarker) continue;
    intervals.push_back(jpeg.substr(start, at - start));
    if (next == kEndOfImage) return intervals;
    if (next < kFirstRestart || next > kLastRestart) return {};
    start = at + 2;
    ++at;
  }
  return {};
}

}  // namespace

std::vector<JpegStripe> stripesOf(std::string_view jpeg) {
  const std::optional<Header> header = readHeader(jpeg);
  if (!header || header->restartInterval == 0 || header->width == 0 || header->height == 0) {
    return {};
  }
  const int blocksAcross = (header->width + kBlockSide - 1) / kBlockSide;
  if (header->restartInterval % blocksAcross != 0) return {};
  const int rows = header->restartInterval / blocksAcross * kBlockSide;

  const std::vector<std::string_view> intervals = intervalsOf(jpeg, header->end);
  const auto count = static_cast<int>(intervals.size());
  if (count < 2 || (count - 1) * rows >= header->height || count * rows < header->height) {
    return {};
  }
  std::vector<JpegStripe> stripes;
  stripes.reserve(intervals.size());
  for (int at = 0; at < count; ++at) {
    JpegStripe stripe{.top = at * rows};
    stripe.height = std::min(rows, header->height - stripe.top);
    stripe.jpeg.reserve(header->end + intervals[at].size() + 2);
    stripe.jpeg.append(jpeg.substr(0, header->end));
    stripe.jpeg[header->heightAt] = static_cast<char>(stripe.height >> 8);
    stripe.jpeg[header->heightAt + 1] = static_cast<char>(stripe.height & 0xFF);
    stripe.jpeg.append(intervals[at]);
    stripe.jpeg += static_cast<char>(kMarker);
    stripe.jpeg += static_cast<char>(kEndOfImage);
    stripes.push_back(std::move(stripe));
  }
  return stripes;
}

}  // namespace desktop
