/*
 * Formats a time span as countdown text, choosing units by its length and, where words are needed,
 * the current language's wording.
 */
#include "app/time/timer_helper.h"

#include "app/text/lang_manager.h"
#include "app/text/text_helper.h"
#include "base/text.h"

namespace bw {
namespace {

int64_t WholeHours(TimeSpan span) {
  // Days are folded in: 1 day and 3 hours give 27, where the hours of the day would give 3.
  return span.Ticks() / TimeSpan::TICKS_PER_HOUR;
}

}  // namespace

std::string TimerHelper::FormatTimerHours(TimeSpan span) {
  return Format("{0:D2}:{1:D2}:{2:D2}", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string TimerHelper::FormatTimerDaysAndTime(TimeSpan span) {
  const bool isRussian = LangManager::CurrentLanguage() == LangType::RU;
  if (span.TotalHours() > 24) {
    return Format(isRussian ? "{0} д. {1} ч. {2} м." : "{0} d. {1} h. {2} m.", span.Days(), span.Hours(),
                  span.Minutes());
  }
  // Whole hours, not the hours of the day: a span of exactly one day reads 24 h., not 0 h.
  return Format(isRussian ? "{0} ч. {1} м. {2} с." : "{0} h. {1} m. {2} s.", WholeHours(span), span.Minutes(),
                span.Seconds());
}

std::string TimerHelper::GetUnlimTimerString(TimeSpan span) {
  // Here a span of exactly one day already counts in days, unlike in FormatTimerDaysAndTime.
  if (span.Days() >= 1) {
    return Format("{0} {1}", span.Days(),
                  TextHelper::GetCorrectCounterString(span.Days(), LangElement::days_splitted));
  }
  if (span.Hours() >= 1) {
    // Minutes go in as text already padded to two digits, so the translated format needs only
    // plain placeholders.
    return Format(LangManager::GetText(LangElement::hours_minutes_time_format), span.Hours(),
                  ToText(span.Minutes(), "D2"));
  }
  return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

}  // namespace bw
