#pragma once

#include <string_view>

// The place for a platform's notification scheduler. The game shows no notifications, so nothing stands
// behind it: what it is handed is dropped.
namespace bw::LocalNotificationManager {

inline void Init() {}
inline void SendOneShotNotification(int /*seconds*/, std::string_view /*title*/, std::string_view /*message*/,
                                    int /*badge*/ = 0) {}
inline void CancelAllNotifications() {}

}  // namespace bw::LocalNotificationManager
