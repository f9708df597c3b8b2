#include "boot/components/components.h"

#include "server/connection/socket_connector.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"

namespace bw {

void RegisterServerComponents(ComponentRegistry& registry) {
  registry.Add<SocketConnector>("SocketConnector");
  registry.Add<SocketWorker>("SocketWorker");
  registry.Add<SocialWorker>("SocialWorker");
}

}  // namespace bw
