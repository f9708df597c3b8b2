/*
 * Shows the world's or the friends' rating, with the user's own row beside it. On creation the
 * window copies both lists, so a rating that is fetched later does not change an open window.
 * Switching tabs redraws from these copies and reuses the rows taken from the pool.
 */
#include "server/top/top_players_window.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/text/text_localizator.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "progress/user_data_holder.h"
#include "server/top/top_controller.h"
#include "social/integration.h"

namespace bw {
namespace {

// Gives nothing without a login or a profile. The window then shows the login message in place of
// the user's row.
std::optional<SingleRatingRecord> MakeUserRecord() {
  const auto profile = Integration::GetUserProfile();
  if (!Integration::IsLogined() || !profile) return std::nullopt;

  const OpenedLevelData opened = UserDataHolder::GetOpenedLevel();
  const int number = AppController::GetReadableLevelNumber(opened.OpenedSeason, opened.OpenedLevel);
  const bool isPassed = UserDataHolder::IsLevelPassed(opened.OpenedSeason, opened.OpenedLevel);
  // The opened level counts once it is passed: with level 25 opened but not passed, the record
  // says 24.
  return SingleRatingRecord{profile->Name, profile->Uid, isPassed ? number : number - 1,
                            UserDataHolder::GetTotalStarsCount()};
}

}  // namespace

void TopPlayersWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_allToggle, "World");
  bind.Child(_friendsToggle, "Friends");
  bind.Child(_ratingSection, "Rating");
  bind.Child(_nodesPool, "Rating/Content");
  bind.Child(_noConnectSection, "NoConnect");
  bind.Child(_noConnectText, "NoConnect/Message");
  bind.Child(_userNode, "User");
  bind.Child(_loginMessage, "LoginMessage");
}

void TopPlayersWindow::OnCreate() {
  const TopController& top = *AppController::GetInstance().Top100Controller;
  _nodesPool->Init();
  Init(top.Rating(), top.FriendsRating(), MakeUserRecord());
}

void TopPlayersWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_allToggle->OnValueChanged, [this](bool) { OnTabChanged(*_allToggle, *_friendsToggle); });
  Listen(_friendsToggle->OnValueChanged, [this](bool) { OnTabChanged(*_friendsToggle, *_allToggle); });
}

void TopPlayersWindow::Init(const RatingRows* world, const RatingRows* friends,
                            std::optional<SingleRatingRecord> user) {
  _userRecord = std::move(user);
  _userNode->SetActive(_userRecord.has_value());
  _loginMessage->SetActive(!_userRecord);
  _worldRating = world ? *world : RatingRows();
  _friendsRating = friends ? *friends : RatingRows();
  // The user joins the friends only when that list has been fetched; otherwise it stays empty and
  // the message shows instead of a lone row.
  if (friends && _userRecord) _friendsRating.push_back(*_userRecord);
  // The user was added last and the sort is stable, so on equal stars friends stay ahead: with
  // friends at 120 and 90 and the user at 90, the user is third. The world list keeps the order it
  // came in.
  std::ranges::stable_sort(_friendsRating, std::greater(), &SingleRatingRecord::Stars);
  UpdateRating();
}

// One tab is always on: the two toggles are not grouped, and with both off the window would show nothing.
void TopPlayersWindow::OnTabChanged(Toggle& tab, Toggle& other) {
  if (tab.IsOn()) {
    other.SetOn(false);
    UpdateRating();
  } else if (!other.IsOn()) {
    tab.SetOn(true);
  }
}

void TopPlayersWindow::UpdateRating() {
  const bool isWorld = _allToggle->IsOn();
  const RatingRows& rows = isWorld ? _worldRating : _friendsRating;
  _ratingSection->SetActive(!rows.empty());
  _noConnectSection->SetActive(rows.empty());
  _noConnectText->SetElement(isWorld ? LangElement::NoInternetMessage : LangElement::login_to_social_network);

  ResizeRows(rows.size());
  for (int place = 0; const SingleRatingRecord& record : rows) {
    SingleRatingNode& node = *_nodes[static_cast<size_t>(place)];
    // The index counts from 0 and the shown place from 1, hence the increment between the two
    // uses.
    node.Refresh(record, ++place);
    // The pool hands out rows in no order of rank. Moving each to the end in turn leaves the
    // siblings sorted for the grid, which is arranged after the loop.
    node.GetNode().SetAsLastSibling();
  }
  _ratingSection->Content().RequireComponent<Grid>().Arrange();
  _ratingSection->SetProgress(0);

  if (!_userRecord) return;
  const auto own = std::ranges::find(rows, _userRecord->Uid, &SingleRatingRecord::Uid);
  // Found at index 2, the user gets place 3; a user who is not in the list gets 0, which the row
  // shows as "--".
  _userNode->Refresh(*_userRecord, own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1);
}

void TopPlayersWindow::ResizeRows(size_t count) {
  while (_nodes.size() < count) _nodes.push_back(&_nodesPool->GetObject());
  // The row is released before it leaves the list, because the release still reads it from there.
  // Going from 100 rows to 8 returns 92 to the pool.
  for (; _nodes.size() > count; _nodes.pop_back()) _nodesPool->ReleaseObject(*_nodes.back());
}

}  // namespace bw
