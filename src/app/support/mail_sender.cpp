/*
 * Hands a prepared message to the device as a mailto link; the subject and the body are escaped
 * first, so that a "&" in them cannot begin another field.
 */
#include "app/support/mail_sender.h"

#include "app/platform_kind.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace bw::MailSender {

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  GetDevice().OpenLink(
      Format("mailto:{0}?subject={1}&body={2}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MyEscapeURL(std::string_view text) {
  // The replacement has to follow the escaping: a "%20" put in earlier would have its own percent
  // sign escaped.
  return ReplaceAll(EscapeUrl(text), "+", "%20");
}

std::string GetAddress() {
  const PlatformKind platform = GetPlatformKind();
  if (platform == PlatformKind::Other) return {};
  return GetSettings().GetString(platform == PlatformKind::Apple ? "support.appleAddress"
                                                                 : "support.androidAddress");
}

}  // namespace bw::MailSender
