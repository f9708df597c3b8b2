#pragma once

#include <array>
#include <span>

namespace bw {

// Comes with an offer of extra moves: a cross supertile on the field, or a pitchfork for the stock.
enum class AdditionalMovesBonus { Cross = 0, Pitchfork = 1 };

struct AdditionalMovesInfo {
  int price;
  int movesCount;
  std::span<const AdditionalMovesBonus> bonuses;
};

// The game's tuning. Times are in seconds and prices in coins.
namespace GameConstants {

// The map.
inline constexpr int MAX_SEASON_COUNT = 265;  // Built in; a download can add more.
inline constexpr int MAX_LEVEL_IN_SEASON = 20;
inline constexpr int MAX_BAGS_COUNT = 3;  // In a season.
inline constexpr int STARS_PER_BAG = 20;
// Downloads included. More would only cost memory and time at every start.
inline constexpr int MOST_SEASONS = 1000;

// Lives.
inline constexpr int MAX_LIVES = 5;
inline constexpr int LIVE_RESTORE_TIME = 1800;
inline constexpr int LIVES_PRICE = 300;

// Stocks. A stored value beyond these is taken for damage, and comes back to the bound; coins stay well short
// of the int's end, so that no reward can overflow them.
inline constexpr int MOST_COINS = 999'999'999;
inline constexpr int MOST_BOOSTERS = 999'999;

// Prices.
inline constexpr int SINGLE_TILE_PRICE = 300;
inline constexpr int LINE_VERTICAL_PRICE = 400;
inline constexpr int MIXER_PRICE = 200;
inline constexpr int PACKAGE_1 = 2100;
inline constexpr int PACKAGE_2 = 2400;
inline constexpr int PACKAGE_3 = 2500;
inline constexpr int COINS_BRIBE_BOMB = 300;
inline constexpr int COINS_BRIBE_SNAIL = 300;

// Extra moves. The offers come in turn, by how many were already bought in the level.
inline constexpr AdditionalMovesBonus SECOND_OFFER_BONUSES[] = {AdditionalMovesBonus::Cross};
inline constexpr AdditionalMovesBonus THIRD_OFFER_BONUSES[] = {AdditionalMovesBonus::Cross,
                                                               AdditionalMovesBonus::Pitchfork};
inline constexpr std::array<AdditionalMovesInfo, 3> ADDITIONAL_MOVES_INFO = {{
    {270, 5, {}},
    {360, 5, SECOND_OFFER_BONUSES},
    {600, 5, THIRD_OFFER_BONUSES},
}};
inline constexpr int MOVES_REQUEST = 5;
inline constexpr int AD_MOVES_FOR_VIDEO = 3;

// Star bags.
inline constexpr int BAG1_COINS = 100;
inline constexpr int BAG2_COINS = 200;
inline constexpr int BAG3_COINS = 300;
inline constexpr int BAG3_UNLIM_COUNT = 7200;

// The everyday gift. The minutes count from the midnight before the last visit.
inline constexpr int GIFT_DAYS = 7;
inline constexpr int GIFT_MIN_MINUTES = 1440;
inline constexpr int GIFT_MAX_MINUTES = 2880;
inline constexpr int DAILY_COINS_1 = 10;
inline constexpr int DAILY_COINS_2 = 20;
inline constexpr int DAILY_COINS_3 = 80;
inline constexpr int DAILY_COINS_4 = 150;
inline constexpr int DAILY_STEPS = 5;
inline constexpr int DAILY_BONUS_SINGLE = 1;
inline constexpr int DAILY_BONUS_LINE = 1;

// Other rewards.
inline constexpr int LONG_RETURN_DAYS = 30;
inline constexpr int LONG_RETURN_COINS = 1200;
inline constexpr int AUTH_REWARD = 1000;
inline constexpr int QUEST_COINS = 700;
inline constexpr int REQUEST_COINS = 10;
inline constexpr int AD_REWARD = 50;
inline constexpr int CROSS_PROMO_COINS = 500;
inline constexpr int PACK_1_COINS = 7000;
inline constexpr int PACK_1_UNLIM_COUNT = 7200;
inline constexpr int PACK_2_COINS = 19000;
inline constexpr int PACK_2_UNLIM_COUNT = 86400;

inline constexpr int DENIAL_TIMES_TO_BLOCK_RATE = 3;

// Score.
inline constexpr int TILE_POINTS = 100;
inline constexpr int LONG_POINTS = 300;
inline constexpr int TILE_TARGET_POINTS = 500;
inline constexpr int UPPER_POINTS = 1000;
inline constexpr int BOTTOM_ITEM_POINTS = 5000;
inline constexpr int BACK_ITEM_POINTS = 1000;
inline constexpr int MOLE_POINTS = 3000;
inline constexpr int CROW_POINTS = 2000;
inline constexpr int ROOT_POINTS = 10000;  // A quarter on each of its four cells.
inline constexpr int LOCUST1_POINTS = 1500;
inline constexpr int LOCUST2_POINTS = 2000;
inline constexpr int SNAIL_POINTS = 3000;
inline constexpr int RABBIT_POINTS = 3000;
inline constexpr int CABBAGE_BUTTERFLY_POINTS = 10000;
inline constexpr int BEE_POINTS = 2000;
inline constexpr int BEE_2_POINTS = 1000;
inline constexpr int ACORN_POINTS = 4000;
inline constexpr int CROP_POINTS = 3000;
inline constexpr int DUMMY2_SCORE = 6000;  // The lowest score that can make a champion.

// The field, in its own units.
inline constexpr int CELL_SIZE = 80;
inline constexpr int ITEM_SPEED = 750;
inline constexpr float TEMP_REDESIGN_SCALE = 2.17f;  // Interface units to one field unit.

}  // namespace GameConstants
}  // namespace bw
