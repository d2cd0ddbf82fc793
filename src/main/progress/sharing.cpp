/*
 * Puts together the sharing dialogs and carries out the player's answer. The two public functions
 * list the choices that suit the device and the store, and choose() turns the list into an alert
 * that runs the chosen action and then a follow-up. The Twitter, mail and SMS actions compose a
 * text, pass it to the host and report the kind of share to the server.
 */
#include "main/progress/sharing.h"

#include <utility>

#include "engine/strings.h"

namespace halden {
namespace {

constexpr TextId kHowToShare = 24;
constexpr TextId kSms = 30;
constexpr TextId kRecommendation = 40;
constexpr TextId kKeepThem = 134;
constexpr TextId kWhereToSend = 153;

constexpr const char* kBlankLine = "\n\r\n\r";
constexpr const char* kTwitter = "twitter";

struct Choice {
  TextId label;
  engine::Callback action;
};

// Label and action travel together because optional entries shift the buttons. Without Twitter,
// for example, button 1 of shareApp() is Facebook, and it still finds its own action.
void choose(const Context& context, TextId title, TextId message, std::vector<Choice> choices,
            std::function<void(bool answered)> afterwards) {
  engine::Alert alert{context.getText(title), context.getText(message), {}};
  for (const Choice& choice : choices) alert.buttons.push_back(context.getText(choice.label));
  // The labels are copied out above before the list moves into the callback, which has to own it
  // because the answer comes through a callback.
  alert.onAnswer = [choices = std::move(choices), afterwards = std::move(afterwards)](int button) {
    const bool answered = button != engine::Alert::kDismissed;
    // Buttons count from 1 and the list from 0, so button 2 runs choices[1]. A dismissed alert has
    // no entry and must not be looked up.
    if (answered) choices[button - 1].action();
    afterwards(answered);
  };
  context.engine.alerts.show(std::move(alert));
}

engine::Host& hostOf(const Context& context) {
  return context.engine.platform.host;
}

void report(const Context& context, const std::string& detail) {
  context.services.callHome("game_shared", detail);
}

void mail(const Context& context, const engine::Mail& letter) {
  if (hostOf(context).composeMail(letter)) return;
  context.engine.alerts.show({"Not available", "No mail program could be started."});
}

std::string recommendation(const Context& context) {
  // The XXXXX in the translated text stands for the game's title, so translations have to keep it.
  return engine::replaceAll(context.getText(kRecommendation), "XXXXX",
                            context.getText(text::gameTitle));
}

void shareAppTwitter(const Context& context) {
  const std::string link = " " + context.config.SHORT_URL_TO_LANDING_PAGE;
  hostOf(context).post(kTwitter, recommendation(context) + link + context.config.socialPostSuffix,
                       {});
  report(context, "twitter");
}

void shareAppMail(const Context& context) {
  const std::string link = kBlankLine + context.config.LANDING_PAGE_WITH_LOCAL + kBlankLine;
  mail(context, {context.getText(text::gameTitle),
                 recommendation(context) + link,
                 {context.engine.platform.directories.resources / "core/screencapture.jpg"}});
  report(context, "email");
}

void shareAppSMS(const Context& context) {
  hostOf(context).sendSms(recommendation(context) + kBlankLine +
                          context.config.SHORT_URL_TO_LANDING_PAGE);
  report(context, "sms");
}

void sendEmail(const Context& context, const std::vector<std::filesystem::path>& pictures) {
  const std::string link = kBlankLine + context.config.LANDING_PAGE_WITH_LOCAL;
  mail(context, {context.getText(kTruckPictures), context.getText(kPictureTitle) + link, pictures});
  report(context, "emai");  // the server tells the two kinds of mail apart by this spelling
}

void sendTwitter(const Context& context, const std::filesystem::path& picture) {
  hostOf(context).post(kTwitter, context.getText(kPictureTitle) + context.config.socialPostSuffix,
                       picture);
  report(context, "twitter");
}

}  // namespace

void shareApp(const Context& context) {
  std::vector<Choice> choices;
  if (hostOf(context).canPost(kTwitter)) {
    // Capturing by value copies the Context itself, not the reference, so the action does not
    // depend on the caller's object.
    choices.push_back({text::twitter, [=] { shareAppTwitter(context); }});
  }
  choices.push_back({text::facebook, [=] { context.services.shareAppFacebook(); }});
  choices.push_back({text::email, [=] { shareAppMail(context); }});
  if (hostOf(context).canSendSms()) choices.push_back({kSms, [=] { shareAppSMS(context); }});
  choices.push_back({text::cancel, [=] { context.print("Sharing was cancelled."); }});

  context.state.flagDiscardAllItemTouchEvent = true;
  // The follow-up runs for a dismissed alert too. Otherwise item touches would stay discarded
  // after the player closed it without choosing.
  choose(context, text::shareGame, kHowToShare, choices,
         [=](bool) { context.state.flagDiscardAllItemTouchEvent = false; });
}

void askUserWhereToSaveImages(const Context& context,
                              const std::vector<std::filesystem::path>& pictures,
                              const engine::Callback& onAnswered) {
  std::vector<Choice> choices;
  // The Twitter choice posts only the first picture and reads it with front(), so the list must
  // not be empty. Mail takes them all.
  if (hostOf(context).canPost(kTwitter) && context.config.targetStore == "apple") {
    choices.push_back({text::twitter, [=] { sendTwitter(context, pictures.front()); }});
  }
  choices.push_back({text::email, [=] { sendEmail(context, pictures); }});
  // Keeping the pictures needs no action, but it counts as an answer, so onAnswered() still runs.
  // Only a dismissal skips it.
  choices.push_back({kKeepThem, [] {}});
  choose(context, text::goodNews, kWhereToSend, choices, [=](bool answered) {
    if (answered) onAnswered();
  });
}

}  // namespace halden
