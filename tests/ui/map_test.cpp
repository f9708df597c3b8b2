/*
 * Plays through the map screen and the collection behind it: scrolling, opening levels and
 * seasons, and the windows that greet the player. A test first sets up progress, then arrives on
 * the map either plainly or through ReturnFromLevel, and reads the open windows, buttons and
 * positions. Progress calls count seasons and levels from 0, while node names such as Level151
 * count from 1 across all seasons of 20 levels. So StartOnMap(150) makes Level151 the current one.
 */
#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "engine/widgets/image.h"
#include "level_data/level_loader.h"
#include "level_data/season.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data.h"
#include "shop/sales/sale_data_holder.h"
#include "ui/map/game_to_map_windows_redirect.h"
#include "ui/map/map_gui_controller.h"
#include "ui/screen_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MapTest : public ScreenTest {
 protected:
  // A direction of 1 drags to the right, towards the earlier seasons, and -1 goes back. The wait
  // lets the map come to rest before anything is measured.
  void Fling(float direction, int times) {
    for (int i = 0; i < times; ++i) game->Drag({-600 * direction, 0}, {600 * direction, 0}, 0.1f);
    game->Wait(3);
  }

  // The start window reads its level, and these tests are not about what that holds.
  static void FillSeason(int number) {
    // The number counts from 1, unlike the season given to LoadLevel: 8 covers levels 141 to 160.
    // All 20 levels are copies from the first season. It needs a running game, and must come
    // before a start window opens on that season.
    AppController& app = AppController::GetInstance();
    Season season{.number = number};
    for (int level = 0; level < 20; ++level) season.levels.push_back(*app.LoadLevel(0, level));
    app.GetLevelLoader().OverrideSeason(std::move(season));
  }

  // What the level screen does between a level's end and the map.
  void ReturnFromLevel(int season, int level, bool won, bool champion = false) {
    SessionState& session = UserDataHolder::Session();
    // The session and the redirects have to be filled before the map opens, since they decide what
    // greets the player there.
    session.PlayerOpenMapFromLevel = session.PlayerOrderAutoLaunchLevel = true;
    session.PlayerWonLastTime = won;
    LevelEndData end;
    end.IsWin = won;
    end.Season = season;
    end.LevelNumber = level;
    end.Points = 5000;
    end.Stars = 1;
    EndBattleResult result = UserDataHolder::EndBattle(end);
    // The result is overridden after the battle has been recorded, so a test can have a champion
    // without staging a championship.
    result.IsChampion = champion;
    GameToMapWindowsRedirect::SetShowChampionshipWindow(result, season, level);
    GameToMapWindowsRedirect::SetShowItemFoundWindow(result);
    OpenScreen(*game, "map");
  }
};

TEST_F(MapTest, OpensOnTheCurrentLevelAndStartsOnlyOpenOnes) {
  StartOnMap(7 * 20 + 10);
  EXPECT_NEAR(NodeAt("Level151").WorldPosition().x, 0, 1);
  EXPECT_NEAR(Distance(NodeAt("Marker").WorldPosition(), NodeAt("Level151").WorldPosition()), 0, 1);

  // Level 152 lies beyond the current one, so the tap must open nothing.
  game->TapAt(NodeAt("Level152").WorldPosition());
  game->Settle();
  EXPECT_THAT(Windows(), IsEmpty());

  FillSeason(8);
  Press("Level150");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::LevelStart));
  EXPECT_EQ(AppController::GetInstance().GetCurrentReadableLevelNubmer(), 150);
}

TEST_F(MapTest, StartsNoLevelWithoutLives) {
  StartOnMap(3);
  Press("Level4");
  // The lives run out while the start window is already open, so Play itself has to notice. The
  // second press on the level then skips the start window altogether.
  for (int life = 0; life < 5; ++life) UserDataHolder::StartBattle();
  Press("Play");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::BuyLives));
  EXPECT_EQ(TextOf("Restore/Price"), "300");
  Press("Close");
  Press("Level4");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::BuyLives));
}

TEST_F(MapTest, ScrollsFromTheFirstSeasonToTheOpenedOneAndNoFurther) {
  for (const auto& [width, height] : {std::pair{720, 1280}, {540, 1170}, {1280, 800}}) {
    SCOPED_TRACE(width);
    options.width = width;
    options.height = height;
    // 139 finished levels make Level140 current, the last of the seventh season, which is
    // therefore the last one opened.
    StartOnMap(6 * 20 + 19);
    const float edge = GetScene().Stage().size.x / 2;
    // Gives the world x of one edge of the season panel that holds the level: -1 for the left
    // edge, 1 for the right.
    const auto sideOf = [](const char* level, float side) {
      const Node& panel = *NodeAt(level).Parent();
      return panel.ToWorld({side * panel.size.x / 2, 0}).x;
    };

    // Far more flings than seven seasons need, so the map is pushed against its end and must stop
    // with the panel's edge on the screen's edge.
    Fling(1, 25);
    EXPECT_NEAR(sideOf("Level2", -1), -edge, 1);
    Fling(-1, 25);
    EXPECT_NEAR(sideOf("Level140", 1), edge, 1);
    EXPECT_THAT(game->Buttons(), Contains("Level140"));
  }
}

TEST_F(MapTest, APlaceBeyondTheOpenedSeasonGivesWayToTheCurrentLevel) {
  StartGame();
  SkipLevels(25);
  // With 25 levels done, season 40 is not open, so the remembered place cannot be used.
  UserDataHolder::Session().PreviousSeason = 40;
  UserDataHolder::Session().PreviousLevel = 3;
  OpenScreen(*game, "map");
  EXPECT_THAT(game->Buttons(), Contains("Level26"));
}

TEST_F(MapTest, TheFoundItemOpensTheNextSeasonAndThenItsFirstLevel) {
  StartGame();
  SkipLevels(19);
  FillSeason(2);
  ReturnFromLevel(0, 19, true);
  EXPECT_THAT(Windows(), ElementsAre(WindowType::ItemFound));
  // The season is still closed while the item window is up. Closing that window leads on to the
  // next season and its first level.
  EXPECT_FALSE(UserDataHolder::IsSeasonOpened(1));

  Press("Close");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::LevelStart));
  EXPECT_EQ(AppController::GetInstance().GetCurrentReadableLevelNubmer(), 21);
  Press("Close");
  game->Wait(2);
  EXPECT_THAT(game->Buttons(), Contains("Level21"));
  EXPECT_EQ(TextOf("Marker/Label"), "Level 21");
}

TEST_F(MapTest, ArrivalWindowsStackInOrderAndOnlyAPlainArrivalOffersASale) {
  using enum WindowType;
  options.now = DateTime(2027, 1, 1, 12);
  StartGame();
  SkipLevels(25);
  // A Monday, when the first sale pack is due and a new week of the flower event begins.
  options.now = DateTime(2027, 1, 4, 13);
  // A second start on the same data folder, so the progress from three days earlier is still
  // there.
  StartGame();
  game->Wait(2.1f);
  // Without a sale that is due, the list of windows below would fail for a reason that has nothing
  // to do with their order.
  ASSERT_EQ(SaleDataHolder::CanShowPacksSale(), SaleDataHolder::ShowDecision::Pack);
  UserDataHolder::Data().Seasons[0].OpenedBags = {};
  for (int life = 0; life < 5; ++life) UserDataHolder::StartBattle();
  OpenScreen(*game, "map");
  EXPECT_THAT(Windows(), ElementsAre(EverydayGift, CrossPromo, Sale, FlowerEventBriefing, MapBagHint));

  ReturnFromLevel(1, 5, true);
  // After a level, the start window of the next try takes the place of the promotion, the sale and
  // the event briefing.
  EXPECT_THAT(Windows(), ElementsAre(EverydayGift, LevelStart, MapBagHint));
}

TEST_F(MapTest, AChampionWithoutAProfileAndAnItemWithoutAPictureHoldNothingUp) {
  StartGame();
  SkipLevels(19);
  FillSeason(2);
  PlayerPrefsSaver::WriteCollectionImages({});
  // The loader has to take in the emptied image list before the level ends, or it would still know
  // the old pictures.
  AppController::GetInstance().GetLevelLoader().UpdateCollection();
  ReturnFromLevel(0, 19, true, true);
  for (const WindowType window : {WindowType::Champion, WindowType::ItemFound, WindowType::LevelStart}) {
    // The windows come one at a time, each after the one before is closed. The assertion stops the
    // test there, as there would be no right window to close.
    ASSERT_THAT(Windows(), ElementsAre(window));
    Press("Close");
  }
  Press("Collection");
  EXPECT_EQ(NodeAt("Season1/Picture").RequireComponent<Image>().GetPicture(), nullptr);
  // 19 skipped levels with three stars each and one win with a single star give 57 + 1 = 58.
  EXPECT_EQ(TextOf("Season1/Score"), "58/60");
}

TEST_F(MapTest, TheLevelWindowInvitesToTheLanguagesNetworksUntilOneIsChosen) {
  using enum SocialNetworkType;
  using Names = std::vector<std::string>;
  StartOnMap(3);
  // Without a choice the language decides which networks are offered. A chosen one is offered
  // alone, even where the language would not suggest it, as with VK in English.
  const struct {
    LangType language;
    SocialNetworkType chosen;
    Names offered;
  } cases[] = {{LangType::DE, None, {"Facebook"}},
               {LangType::RU, None, {"VK", "OK"}},
               {LangType::RU, OK, {"OK"}},
               {LangType::EN, VK, {"VK"}}};
  for (const auto& test : cases) {
    LangManager::ChangeLanguage(test.language);
    UserDataHolder::SetChosenNetwork(test.chosen);
    Press("Level4");
    Names offered = game->Buttons();
    // What is left after the window's own two buttons are the networks, in their order on screen.
    std::erase_if(offered, [](const std::string& name) { return name == "Play" || name == "Close"; });
    EXPECT_EQ(offered, test.offered);
    Press("Close");
  }
}

// All 20 levels of the first season are done, so the second is due to open. A return from a lost
// level must not do it, but the next plain arrival does.
TEST_F(MapTest, ALossOpensNothingAndAFinishedSeasonOpensOnAPlainArrival) {
  StartGame();
  SkipLevels(20);
  ReturnFromLevel(0, 4, false);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_FALSE(UserDataHolder::IsSeasonOpened(1));

  Press("Exit");
  OpenScreen(*game, "map");
  EXPECT_TRUE(UserDataHolder::IsSeasonOpened(1));
}

TEST_F(MapTest, ASyncMovesTheNextOpeningOnlyForMoreThanTenLevels) {
  // A gain of 10 levels leaves the remembered level at 2. A gain of 11 moves it to the new current
  // level, 2 + 11 = 13.
  for (const auto& [gained, expected] : {std::pair{10, 2}, {11, 13}}) {
    StartOnMap(2);
    UserDataHolder::Cheat(2 + gained);
    GetScene().Stage().FindComponent<MapGUIController>()->OnSyncFinished(true);
    Press("Exit");
    EXPECT_EQ(UserDataHolder::Session().PreviousLevel, expected);
  }
}

TEST_F(MapTest, ResumingOnANewDayBringsOneGiftWindow) {
  StartOnMap(3);
  game->WallClock().Advance(TimeSpan::FromDays(1));
  // The second resume falls on the same day and must not add another window.
  for (int resume = 0; resume < 2; ++resume) {
    GetScene().NotifyPause(true);
    GetScene().NotifyPause(false);
  }
  EXPECT_THAT(Windows(), ElementsAre(WindowType::EverydayGift));
}

TEST_F(MapTest, HiddenSideButtonsLeaveNoGap) {
  StartOnMap(3);
  NodeAt("Quest").SetActive(false);
  NodeAt("TopPlayers").SetActive(true);
  // The buttons are placed anew in a step, so each change of visibility needs one before positions
  // are read.
  game->Step();
  const Vec2 top = NodeAt("TopPlayers").position;
  NodeAt("Quest").SetActive(true);
  game->Step();
  EXPECT_EQ(NodeAt("Quest").position, top);
  // Y grows upwards, so the lower value means that the button has moved down to make room.
  EXPECT_LT(NodeAt("TopPlayers").position.y, top.y - 200);
}

TEST_F(MapTest, TheCollectionPagesAndLeadsBackToASeason) {
  StartOnMap(30 * 20 + 5);
  Press("Collection");
  // 605 finished levels complete 30 seasons, and the one in progress has no button. The
  // expectations fit pages of twelve: this page starts at 25, two steps left reach the first page,
  // and one step right shows 13 to 24.
  EXPECT_THAT(game->Buttons(), ElementsAre("Season25", "Season26", "Season27", "Season28", "Season29",
                                           "Season30", "Left", "Exit"));
  EXPECT_EQ(TextOf("Season30/Score"), "60/60");

  Press("Left");
  Press("Left");
  EXPECT_THAT(game->Buttons(), Not(Contains("Left")));
  Press("Right");
  Press("Season14");
  EXPECT_EQ(GetScene().ScreenName(), "map");
  // Level263 is the third level of season 14, since 13 * 20 + 3 = 263.
  EXPECT_NEAR(NodeAt("Level263").WorldPosition().x, 0, 200);
}

TEST_F(MapTest, TheCollectionEndsWithTheLastSeason) {
  StartOnMap(5300);
  Press("Collection");
  // 5300 levels are 265 full seasons. The last one stands alone on its page, after 22 pages of
  // twelve, and there is no way further right.
  EXPECT_THAT(game->Buttons(), ElementsAre("Season265", "Left", "Exit"));
}

}  // namespace
}  // namespace bw
