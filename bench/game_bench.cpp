#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include "engine/files.h"
#include "live_game.h"

namespace bench {
namespace {

using halden::GameState;

double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double mean(const std::vector<double>& times) {
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double percentile(std::vector<double> times, std::size_t percent) {
  std::sort(times.begin(), times.end());
  return times.at(times.size() * percent / 100);
}

// The file read and decoded in one go on one thread, as a plain decoder would.
void decodeOnOneThread(const std::filesystem::path& file, desktop::Bitmap& bitmap) {
  const std::string jpeg = engine::readFile(file).value_or("");
  const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitDecompress(), tjDestroy);
  const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
  int unused = 0;
  tjDecompressHeader3(codec.get(), bytes, jpeg.size(), &bitmap.width, &bitmap.height, &unused,
                      &unused);
  bitmap.reshape(bitmap.width, bitmap.height);
  tjDecompress2(codec.get(), bytes, jpeg.size(), bitmap.bytes.data(), bitmap.width, 0,
                bitmap.height, TJPF_RGBA, 0);
}

// As the default window decodes them, the half-size copy whole, or as one thread would.
double decodeTime(const std::filesystem::path& resources, const std::set<halden::ViewId>& views,
                  bool onOneThread) {
  desktop::Bitmap bitmap;
  std::vector<double> times;
  times.reserve(views.size());
  for (const halden::ViewId view : views) {
    const auto file = resources / fmt::format("half/{}.jpg", view);
    times.push_back(millisecondsOf([&] {
      if (onOneThread) return decodeOnOneThread(file, bitmap);
      desktop::decodePicture(file, 1, bitmap);
    }));
  }
  return mean(times);
}

// Every tap from its arrival to its finished frame, the save included. The frame is drawn and
// handed to the display at once, without the wait for the display's next refresh, which would
// measure where in the refresh the tap came rather than its work. Between taps the game has the
// pause that a player gives it, to make ready what the next tap may show.
void walkthrough(benchmark::State& state) {
  LiveGame live;
  if (!live.window().stopWaitingForRefresh()) state.SkipWithError("cannot stop waiting");
  std::vector<double> taps;
  std::vector<double> firstVisits;
  std::set<halden::ViewId> seen{live.game().view};
  for ([[maybe_unused]] const auto once : state) {
    std::ifstream script(WALKTHROUGH);
    for (std::string line; std::getline(script, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      const double time = millisecondsOf([&] {
        live.run(line);
        live.draw();
      });
      live.pause();
      const bool isNew = seen.insert(live.game().view).second;
      if (line.starts_with("tap")) taps.push_back(time);
      if (line.starts_with("tap") && isNew) firstVisits.push_back(time);
    }
  }
  state.counters["resident_MiB"] = residentMiB();
  const auto& resources = live.engine().platform.directories.resources;
  const double decode = decodeTime(resources, seen, false);
  const double decodeOnOneThread = decodeTime(resources, seen, true);
  state.counters["taps"] = static_cast<double>(taps.size());
  state.counters["tap_median_ms"] = percentile(taps, 50);
  state.counters["tap_99th_ms"] = percentile(taps, 99);
  state.counters["new_view_ms"] = mean(firstVisits);
  state.counters["jpeg_alone_ms"] = decode;
  state.counters["new_view_to_jpeg"] = mean(firstVisits) / decode;
  state.counters["jpeg_one_thread_ms"] = decodeOnOneThread;
  state.counters["new_view_to_jpeg_one_thread"] = mean(firstVisits) / decodeOnOneThread;
}
BENCHMARK(walkthrough)->Iterations(1)->Unit(benchmark::kMillisecond);

void timeFrames(benchmark::State& state, LiveGame& live) {
  std::vector<double> times;
  for ([[maybe_unused]] const auto frame : state) {
    times.push_back(millisecondsOf([&] { live.nextFrame(); }));
  }
  state.counters["frames_a_second"] = 1000 / mean(times);
  state.counters["frame_99th_ms"] = percentile(times, 99);
}

void rainFrame(benchmark::State& state) {
  LiveGame live(inView(halden::views::forecourt));
  live.run("wait 3000");
  timeFrames(state, live);
}
BENCHMARK(rainFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void checklistSlideFrame(benchmark::State& state) {
  LiveGame live(inView(halden::views::truckFront));
  live.run("tap 400 600");
  timeFrames(state, live);
}
BENCHMARK(checklistSlideFrame)->Iterations(63)->UseRealTime()->Unit(benchmark::kMillisecond);

void driveFrame(benchmark::State& state) {
  LiveGame live(inView(halden::views::preRace));
  live.run("tap 512 516");
  live.run("wait 5000");
  timeFrames(state, live);
}
BENCHMARK(driveFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

// The fewest objects seen in each view over a stretch of taps. At its fewest a view has nothing
// open, so between stretches it gains what the game gained, such as items and ticked tasks, and
// whatever piles up.
using FewestObjects = std::map<halden::ViewId, std::size_t>;

void noteFewest(FewestObjects& fewest, halden::ViewId view, std::size_t objects) {
  const auto [known, isNew] = fewest.emplace(view, objects);
  if (!isNew) known->second = std::min(known->second, objects);
}

// The median over the views seen in both stretches, since a view seen only a few times in one of
// them may never have been seen with nothing open.
double medianGain(const FewestObjects& before, const FewestObjects& after) {
  std::vector<double> gains;
  for (const auto& [view, objects] : after) {
    const auto earlier = before.find(view);
    if (earlier == before.end()) continue;
    gains.push_back(static_cast<double>(objects) - static_cast<double>(earlier->second));
  }
  return gains.empty() ? 0 : percentile(gains, 50);
}

// What is on the stage depends on the moment, so each mark takes the most seen so far.
void randomTaps(benchmark::State& state) {
  constexpr int kTaps = 100'000;
  constexpr int kStretch = kTaps / 10;
  LiveGame live(inView(halden::views::forecourt));
  engine::Random random(1);
  std::size_t mostObjects = 0;
  std::map<int, FewestObjects> fewestByStretch;
  for ([[maybe_unused]] const auto once : state) {
    for (int tap = 1; tap <= kTaps; ++tap) {
      live.run(fmt::format("tap {} {}", random.between(0, 1024), random.between(0, 640)));
      live.run("wait 200");
      live.run("key back");
      if (tap % 20 == 0) live.draw();
      const std::size_t objects = live.engine().stage.objectCount();
      mostObjects = std::max(mostObjects, objects);
      noteFewest(fewestByStretch[(tap - 1) / kStretch], live.game().view, objects);
      if (tap % kStretch != 0) continue;
      state.counters[fmt::format("MiB_{}", tap)] = residentMiB();
      state.counters[fmt::format("objects_{}", tap)] = static_cast<double>(mostObjects);
    }
  }
  const FewestObjects& last = fewestByStretch.rbegin()->second;
  state.counters["view_gain_first_to_last"] = medianGain(fewestByStretch.begin()->second, last);
  state.counters["view_gain_middle_to_last"] = medianGain(fewestByStretch[4], last);
}
BENCHMARK(randomTaps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
