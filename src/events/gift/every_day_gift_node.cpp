/*
 * Fills one cell of the gift calendar with the day's caption, the gift's name and a tick. The two
 * text builders are static and depend on their arguments alone, so they also work without a cell.
 */
#include "events/gift/every_day_gift_node.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"

namespace bw {

namespace {

struct GiftName {
  LangElement text;
  int amount = 1;
};

// Indexed by the day from 0, so day 3 reads 80 coins. It supplies names alone: the gift itself
// comes from UserDataHolder::ConsumeEveryDayGift, and the two have to agree.
constexpr GiftName GIFT_NAMES[] = {
    {LangElement::daily_bonus_coins, 10},         {LangElement::daily_bonus_coins, 20},
    {LangElement::daily_bonus_moves, 5},          {LangElement::daily_bonus_coins, 80},
    {LangElement::bonus_pitchfork_tooltip_title}, {LangElement::daily_bonus_coins, 150},
    {LangElement::bonus_plow_tooltip_title},
};

}  // namespace

std::string EveryDayGiftNode::GetDayText(int day, bool selected) {
  if (selected) return LangManager::GetText(LangElement::daily_reward_today);
  return Format(LangManager::GetText(LangElement::day_names), day + 1);
}

std::string EveryDayGiftNode::GetRewardName(int day) {
  // A day outside the table gets an empty name instead of reading past its ends.
  if (day < 0 || day >= std::ssize(GIFT_NAMES)) return {};
  return Format(LangManager::GetText(GIFT_NAMES[day].text), GIFT_NAMES[day].amount);
}

void EveryDayGiftNode::Bind(Binder& bind) {
  bind.Child(_dayText, "DayName");
  bind.Child(_rewardText, "GiftName");
  bind.Child(_tick, "Tick");
}

void EveryDayGiftNode::Initalize(int day, bool selected) {
  _dayText->SetText(GetDayText(day, selected));
  _rewardText->SetText(GetRewardName(day));
}

void EveryDayGiftNode::SetTaken(bool taken) {
  _tick->SetActive(taken);
}

}  // namespace bw
