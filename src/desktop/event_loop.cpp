#include "desktop/event_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

using engine::Phase;
using Span = std::chrono::duration<double, std::milli>;

// Vertical sync does not pace every display, so the loop keeps time too.
constexpr std::chrono::microseconds kFrame{16'666};
// How soon a network answer is noticed.
constexpr double kNetworkNap = 30;
// A signal that goes to another thread does not wake the loop.
constexpr double kLongestNap = 200;
// The game is still when it has nothing to do for this long.
constexpr int kStillness = 2 * 16;
// And has been still for long after this, a pause longer than that between taps.
constexpr std::chrono::seconds kLongStillness{2};

}  // namespace

void EventLoop::run() {
  engine_.resize(window_.size());
  draw();
  engine_.print("BOOTUP: The first picture is up");
  while (running_) {
    SDL_Event event;
    const int nap = millisecondsToSleep();
    if (nap >= kStillness) restIfDue();
    bool hasEvent = SDL_WaitEventTimeout(&event, nap) != 0;
    catchUp();
    for (; hasEvent && running_; hasEvent = SDL_PollEvent(&event) != 0) handle(event);
    draw();
  }
}

void EventLoop::restIfDue() {
  const auto now = Clock::now();
  if (std::exchange(restDue_, false)) {
    window_.rest();
    stillSince_ = now;
    letGoDue_ = true;
  } else if (letGoDue_ && now - stillSince_ >= kLongStillness) {
    window_.letGo();
    letGoDue_ = false;
  }
}

int EventLoop::millisecondsToSleep() const {
  if (minimised_) return static_cast<int>(kLongestNap);
  const auto now = Clock::now();
  const double nap = engine_.platform.network.isBusy() ? kNetworkNap : kLongestNap;
  const double quiet =
      frameOwed_ ? 0 : engine_.timeline.quietTime().value_or(nap) - Span(now - lastStep_).count();
  return static_cast<int>(
      std::clamp(std::max(std::ceil(quiet), Span(nextFrame_ - now).count()), 0.0, nap));
}

void EventLoop::catchUp() {
  const auto now = Clock::now();
  const Span elapsed = now - std::exchange(lastStep_, now);
  if (!minimised_) engine_.advance(elapsed.count());
}

void EventLoop::draw() {
  if (minimised_) return;
  // Frames keep to a grid of their own, so that a late or early one does not shift the rest.
  const auto now = Clock::now();
  const bool isDue = now + std::chrono::milliseconds(1) >= nextFrame_;
  frameOwed_ = !isDue && !mustRedraw_;
  if (frameOwed_) return;
  if (isDue) nextFrame_ = (now - nextFrame_ < kFrame ? nextFrame_ : now) + kFrame;

  engine::DrawList frame = engine_.frame();
  if (!std::exchange(mustRedraw_, false) && frame == shown_) return;
  window_.present(frame);
  shown_ = std::move(frame);
  restDue_ = true;
}

engine::Point EventLoop::toScreen(int x, int y) const {
  return Viewport(window_.size()).toScreen({static_cast<float>(x), static_cast<float>(y)});
}

void EventLoop::touch(Phase phase, int x, int y) {
  engine_.touch({phase, toScreen(x, y)});
  mustRedraw_ |= phase != Phase::moved;
}

// SDL turns the first finger on a touch screen into the left mouse button.
void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return touch(event.button.state == SDL_PRESSED ? Phase::began : Phase::ended, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
      return touch(Phase::moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return engine_.wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
        engine_.backKey();
      return;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
      mustRedraw_ = true;
      return window_.forgetTextures();
    case SDL_QUIT:
      running_ = false;
      return;
    default:
      return;
  }
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN) {
    minimised_ = true;
  } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
             event.event == SDL_WINDOWEVENT_SHOWN) {
    minimised_ = false;
  }
  engine_.resize(window_.size());
  mustRedraw_ = true;
}

}  // namespace desktop
