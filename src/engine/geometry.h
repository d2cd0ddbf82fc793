#pragma once

#include <algorithm>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

// All four edges belong to the rectangle.
struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Rect&) const = default;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
  }

  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool isEmpty() const { return right <= left || bottom <= top; }

  constexpr bool contains(Point point) const {
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
  }
  constexpr bool contains(const Rect& other) const {
    return contains(Point{other.left, other.top}) && contains(Point{other.right, other.bottom});
  }
  constexpr Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// Each channel runs from 0 to 1.
struct Color {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  bool operator==(const Color&) const = default;
};

constexpr Color grey(float level, float alpha = 1) {
  return {level, level, level, alpha};
}

inline constexpr Color kWhite = grey(1);
inline constexpr Color kBlack = grey(0);

// Everything is laid out on this virtual screen, which is letterboxed into the window.
inline constexpr Rect kScreen{0, 0, 1024, 640};
inline constexpr Size kScreenSize = kScreen.size();
inline constexpr Point kScreenCentre = kScreen.centre();

// Anchors: the point of an object that its position names, as fractions of its size.
inline constexpr Point kCentre{0.5, 0.5};
inline constexpr Point kTopLeft{0, 0};
inline constexpr Point kTopCentre{0.5, 0};
inline constexpr Point kMiddleLeft{0, 0.5};
inline constexpr Point kMiddleRight{1, 0.5};

// The part of the plane that a window of this shape shows: kScreen and the bands beside it.
constexpr Rect visibleAreaOf(Size window) {
  const float scale = std::min(window.width / kScreen.width(), window.height / kScreen.height());
  return Rect::around(kScreenCentre, {window.width / scale, window.height / scale});
}

}  // namespace engine
