#pragma once

#include <optional>
#include <vector>

#include "server/top/single_rating_node.h"
#include "server/top/top_players_data.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class ScrollView;
class TextLocalizator;
class Toggle;

// The world's and the friends' rating on two tabs, over the player's own row.
class TopPlayersWindow : public WindowWithCloseButton {
 public:
  // The window calls this itself, with what the game has fetched. Null is a list that is missing.
  void Init(const RatingRows* world, const RatingRows* friends, std::optional<SingleRatingRecord> user);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;

  void OnTabChanged(Toggle& tab, Toggle& other);
  void UpdateRating();
  void ResizeRows(size_t count);

  Ref<Toggle> _allToggle;
  Ref<Toggle> _friendsToggle;
  Ref<ScrollView> _ratingSection;
  Ref<Node> _noConnectSection;
  Ref<TextLocalizator> _noConnectText;
  Ref<SingleRatingNode> _userNode;
  Ref<Node> _loginMessage;
  Ref<TopPlayersNodePool> _nodesPool;
  std::vector<Ref<SingleRatingNode>> _nodes;
  RatingRows _worldRating;
  RatingRows _friendsRating;
  std::optional<SingleRatingRecord> _userRecord;
};

}  // namespace bw
