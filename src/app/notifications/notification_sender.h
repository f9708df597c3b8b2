#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/text/lang_element.h"
#include "base/date_time.h"
#include "engine/scene/component.h"

namespace bw {

struct NotificationData {
  std::string Text;
  // From now.
  int SpanSeconds = 0;
};

// A notice that would come back every so many days. Nothing makes one yet: the game repeats no notice. The
// second number is kept as its maker hands it over, whatever its unit.
struct RepeatingDate {
  RepeatingDate(DateTime date, int repeatingSeconds) : Date(date), RepeatingDays(repeatingSeconds) {}

  DateTime Date;
  int RepeatingDays = 0;
};

// Composes what would call the player back: a notice when all lives are back, and five weekly reminders.
class NotificationSender : public Component {
 public:
  static std::vector<NotificationData> ComposeNotifications();
  static std::string GetRandomizedText(std::span<const LangElement> texts);
  // The line a developer would read for one notice: when it comes, in local time, and what it says. With no
  // scheduler behind the front nobody reads it yet.
  static std::string DescribeNotification(const NotificationData& notification, bool isLivesNotice);

  void AddNotifiactions() const;
  // The menu asks for the set to be brought up to date when it offers a first sign-in. No notices are
  // scheduled, so there is nothing to bring up to date.
  void UpdateNotification() {}
};

}  // namespace bw
