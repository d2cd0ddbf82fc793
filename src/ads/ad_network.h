#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ads/profiles.h"
#include "engine/engine.h"

namespace ads {

inline constexpr std::string_view kRegular = "Regular";
inline constexpr std::string_view kReward = "Reward";

// What an adapter tells the ad engine.
class Bookkeeper {
 public:
  virtual ~Bookkeeper() = default;
  virtual void log(std::string_view message) = 0;
  virtual void registerAdWasShown(std::string_view provider, std::string_view type) = 0;
  virtual void registerAdFailed(std::string_view provider, std::string_view type) = 0;
  virtual void registerIncentiveOver() = 0;
  // kRegular, kReward or "Unknown".
  virtual std::string_view pendingAdType() const = 0;
};

// The adapter of one network: it turns the engine's six operations into calls of the SDK, and the
// SDK's events into the engine's bookkeeping, as its profile says.
class AdNetwork {
 public:
  struct Context {
    const Profile& profile;
    NetworkIds ids;
    std::string market;
    Sdk& sdk;
    Bookkeeper& books;
    engine::Engine& engine;
  };

  explicit AdNetwork(Context context) : context_(std::move(context)) {}
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;
  virtual ~AdNetwork() = default;

  virtual void logConfiguration();
  // Preloads one ad of the kind that it is started for.
  void startNetwork(bool isRegular);
  bool INITIATED() const { return initiated_; }
  // The operations below may be used only once the SDK has started.
  bool hasOperations() const { return hasOperations_; }

  void SHOW_AD();
  void SHOW_INCENTIVE_AD(const std::string& id, IncentiveCallback callback);
  virtual bool ISREADY_AD() { return isReady(regular()); }
  virtual bool ISREADY_INCENTIVE_AD() { return isReady(rewarded()); }
  virtual void PRELOAD_AD() { preload(regular()); }
  void PRELOAD_INCENTIVE_AD();

 protected:
  // One of the two kinds of ad, as this network has it here.
  struct Kind {
    std::string_view name;
    std::string_view word;  // in the log
    const Offer* offer;     // null: it has none
  };

  Kind regular() const;
  Kind rewarded() const;
  virtual std::string placeOf(Kind kind, Id id);
  virtual void show(Kind kind);
  virtual void onEvent(const Fields& event);

  const NetworkIds& ids() const { return context_.ids; }
  engine::Engine& engine() const { return context_.engine; }
  bool isSimulator() const { return engine().platform.system.isSimulator(); }
  bool isLoaded(const AdRequest& ad) { return context_.sdk.isLoaded(context_.profile.key, ad); }
  void load(const AdRequest& ad);

  // Under the network's tag, and as it stands.
  void say(std::string_view message) const;
  void log(std::string_view line) const { context_.books.log(line); }
  void dump(const Fields& event, std::string_view prefix, std::string_view equals = "=") const;

  void reportShown() const;
  void reportFailed() const;
  // Each request for a rewarded ad is answered once at most.
  void reportOutcome(bool completed);
  void reportIncentiveOver() const { context_.books.registerIncentiveOver(); }

  std::string incentiveID;
  IncentiveCallback incentiveCallback;

 private:
  bool isReady(Kind kind);
  void preload(Kind kind);
  void react(const Reaction& reaction, const Fields& event);

  Context context_;
  bool initiated_ = false;
  bool hasOperations_ = false;
  std::string_view lastAdTypeShown;
};

// Empty when the event has no such field.
std::string_view fieldOf(const Fields& event, std::string_view name);

}  // namespace ads
