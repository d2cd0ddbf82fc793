/*
 * Notes sounds and mails in public members, so a caller can read back what was asked for.
 */
#include "headless/recorders.h"

#include "engine/strings.h"

namespace headless {

bool RecordingAudio::play(const std::string& file, Options options) {
  // A sound that fails to load is not noted, and its channel keeps the previous one.
  if (!resources_.empty() && !std::filesystem::exists(resources_ / file)) return false;
  played.push_back(file);
  channels[options.channel].file = file;
  channels[options.channel].loop = options.loop;
  return true;
}

bool RecordingHost::composeMail(const engine::Mail& mail) {
  mails.push_back(mail);
  opened.push_back("mailto:?subject=" + engine::percentEncode(mail.subject) +
                   "&body=" + engine::percentEncode(mail.body));
  return true;
}

}  // namespace headless
