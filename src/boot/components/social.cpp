/*
 * Registers the components for social features: sign-in, avatars, invitations, sharing,
 * achievements, web views and groups. Most of the types come from the social folder, and the last
 * three from the ui folder. Components for the different networks are added side by side with no
 * check of platform or account, so the registry is the same for each player.
 */
#include "boot/components/components.h"

#include "social/avatars/avatar_loader.h"
#include "social/avatars/avatar_view.h"
#include "social/games/google_achievements_helper.h"
#include "social/games/google_game_center_controller.h"
#include "social/games/google_play_games_window.h"
#include "social/integration.h"
#include "social/invites/friend_node.h"
#include "social/invites/invite_window.h"
#include "social/invites/vk_invite_window.h"
#include "social/sharing/champion_window.h"
#include "social/sharing/share_control.h"
#include "social/sharing/ui_hide_control_share_inidcation.h"
#include "social/sign_in/account_switcher.h"
#include "social/sign_in/auth_fail_window.h"
#include "social/sign_in/auth_sucess_window.h"
#include "social/sign_in/auth_window.h"
#include "social/viral/quest_window.h"
#include "social/viral/viral_tractor_window_entry.h"
#include "social/viral/vk_groups_window.h"
#include "social/web_view/web_view_object.h"
#include "ui/level_windows/sign_in_invitation.h"
#include "ui/map/map_social_buttons.h"
#include "ui/settings/settings_accounts.h"

namespace bw {

void RegisterSocialComponents(ComponentRegistry& registry) {
  registry.Add<Integration>("Integration");
  registry.Add<WebViewObject>("WebViewObject");
  registry.Add<AvatarLoader>("AvatarLoader");
  registry.Add<AvatarView>("AvatarView");
  registry.Add<GoogleAchievementsHelper>("GoogleAchievementsHelper");
  registry.Add<GoogleGameCenterController>("GoogleGameCenterController");
  registry.Add<GooglePlayGamesWindow>("GooglePlayGamesWindow");
  // The two friend nodes have no include named after them; friend_node.h is the nearest match.
  // Their names also differ in word order, FriendInviteNode against VkInviteFriendNode.
  registry.Add<FriendInviteNode>("FriendInviteNode");
  registry.Add<VkInviteFriendNode>("VkInviteFriendNode");
  registry.Add<InviteWindow>("InviteWindow");
  registry.Add<VkInviteWindow>("VkInviteWindow");
  registry.Add<ChampionWindow>("ChampionWindow");
  registry.Add<ShareControl>("ShareControl");
  // "Inidcation" here and "Sucess" in AuthSucessWindow are spelled alike in the class and the
  // string. Changing the string would also mean changing the templates that use it.
  registry.Add<UIHideControlShareInidcation>("UIHideControlShareInidcation");
  registry.Add<AccountSwitcher>("AccountSwitcher");
  registry.Add<AuthFailWindow>("AuthFailWindow");
  registry.Add<AuthSucessWindow>("AuthSucessWindow");
  registry.Add<AuthWindow>("AuthWindow");
  registry.Add<QuestWindow>("QuestWindow");
  registry.Add<ViralTractorWindowEntry>("ViralTractorWindowEntry");
  registry.Add<VkGroupsWindow>("VkGroupsWindow");
  // These last three types have their headers under ui, in level_windows, map and settings, but
  // RegisterUiComponents does not add them. Adding them there as well would register the same
  // names twice.
  registry.Add<SignInInvitation>("SignInInvitation");
  registry.Add<MapSocialButtons>("MapSocialButtons");
  registry.Add<SettingsAccounts>("SettingsAccounts");
}

}  // namespace bw
