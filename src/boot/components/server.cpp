/*
 * Registers the components that deal with the server: the socket connection, the social worker,
 * the table of top players and the mini top. RegisterServerComponents only adds the types to the
 * registry; it opens no connection itself.
 */
#include "boot/components/components.h"

#include "server/connection/socket_connector.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"
#include "server/mini_top/mini_top_champion.h"
#include "server/mini_top/ui_champion_column.h"
#include "server/mini_top/ui_mini_top_start.h"
#include "server/mini_top/uid_mini_top_controller.h"
#include "server/mini_top/uid_mini_top_entry.h"
#include "server/top/single_rating_node.h"
#include "server/top/top_players_tab.h"
#include "server/top/top_players_window.h"

namespace bw {

void RegisterServerComponents(ComponentRegistry& registry) {
  registry.Add<SocketConnector>("SocketConnector");
  registry.Add<SocketWorker>("SocketWorker");
  registry.Add<SocialWorker>("SocialWorker");
  registry.Add<SingleRatingNode>("SingleRatingNode");
  // TopPlayersNodePool has no include named after it; its declaration comes in through the server
  // headers above.
  registry.Add<TopPlayersNodePool>("TopPlayersNodePool");
  registry.Add<TopPlayersTab>("TopPlayersTab");
  registry.Add<TopPlayersWindow>("TopPlayersWindow");
  registry.Add<MiniTopChampion>("MiniTopChampion");
  registry.Add<UIChampionColumn>("UIChampionColumn");
  // The prefix here and on the next line is UID, while UIChampionColumn and UIMiniTopStart have
  // UI. The strings keep the difference, so copy a name exactly when using it in a template.
  registry.Add<UIDMiniTopController>("UIDMiniTopController");
  registry.Add<UIDMiniTopEntry>("UIDMiniTopEntry");
  registry.Add<UIMiniTopStart>("UIMiniTopStart");
}

}  // namespace bw
