#pragma once

#include <string>
#include <string_view>

namespace bw::MailSender {

// Opens a prepared message in the player's mail client.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
// Percent-encoding with "%20" for a space: mail clients show a "+" as it stands.
std::string MyEscapeURL(std::string_view text);
// Support's address on this platform; empty when it has none.
std::string GetAddress();

}  // namespace bw::MailSender
