#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/text/lang_element.h"
#include "engine/scene/component.h"

namespace bw {

struct NotificationData {
  std::string Text;
  // From now.
  int SpanSeconds = 0;
};

// Composes what would call the player back: a notice when all lives are back, and five weekly reminders.
class NotificationSender : public Component {
 public:
  static std::vector<NotificationData> ComposeNotifications();
  static std::string GetRandomizedText(std::span<const LangElement> texts);

  void AddNotifiactions() const;
};

}  // namespace bw
