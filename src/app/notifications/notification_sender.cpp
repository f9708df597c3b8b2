/*
 * Builds a list of texts with delays in seconds from now and passes it to
 * LocalNotificationManager. ComposeNotifications does the timing, GetRandomizedText picks the
 * reminder texts, and AddNotifiactions hands the result on under the game's title.
 */
#include "app/notifications/notification_sender.h"

#include "app/notifications/local_notification_manager.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {

constexpr int SECONDS_PER_DAY = 86400;
constexpr int FIRST_WAKING_HOUR = 9;
constexpr int LAST_WAKING_HOUR = 21;
constexpr int SPAN_DAYS[] = {7, 14, 21, 28, 35};
constexpr LangElement REMINDERS[] = {LangElement::noti_random1, LangElement::noti_random2,
                                     LangElement::noti_random3, LangElement::noti_random4};

}  // namespace

std::vector<NotificationData> NotificationSender::ComposeNotifications() {
  std::vector<NotificationData> notifications;
  // Seconds until the lives are back, or -1 when they are full, which suppresses the lives notice
  // and leaves the reminders counting practically from now.
  int base = UserDataHolder::GetLives() < GameConstants::MAX_LIVES
                 ? static_cast<int>(UserDataHolder::GetLiveTimeSpan())
                 : -1;
  if (base > 0) notifications.push_back({LangManager::GetText(LangElement::noti_lives_restored), base});

  const int hour = GetClock().Now().AddSeconds(base).Hour();
  // Hours 9 to 21 count as waking, so 21:59 still passes. Other times move by twelve hours: 23:00
  // becomes 11:00 and 3:00 becomes 15:00. The lives notice is already in the list and keeps its
  // time.
  if (hour < FIRST_WAKING_HOUR || hour > LAST_WAKING_HOUR) base += SECONDS_PER_DAY / 2;
  for (const int days : SPAN_DAYS)
    notifications.push_back({GetRandomizedText(REMINDERS), base + days * SECONDS_PER_DAY});
  return notifications;
}

// Needs at least one text. Each call draws afresh, so two reminders may read the same.
std::string NotificationSender::GetRandomizedText(std::span<const LangElement> texts) {
  return LangManager::GetText(texts[CosmeticRandom().Range(0, static_cast<int>(texts.size()))]);
}

std::string NotificationSender::DescribeNotification(const NotificationData& notification,
                                                     bool isLivesNotice) {
  // Counted from the moment of this call, so it fits a notice that was composed just before.
  const DateTime when = GetClock().Now().AddSeconds(notification.SpanSeconds);
  return Format(isLivesNotice ? "New notification. DateTime={0}  Message={1}"
                              : "New notification. DateTime={0} Message={1}",
                when.ToString(), notification.Text);
}

void NotificationSender::AddNotifiactions() const {
  const std::string title = LangManager::GetText(LangElement::appTitle);
  for (const auto& [text, seconds] : ComposeNotifications())
    LocalNotificationManager::SendOneShotNotification(seconds, title, text);
}

}  // namespace bw
