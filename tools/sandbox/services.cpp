/*
 * Registers the sandbox's services with the hub, giving each its own short name. That name is the
 * first part of the paths of its routes and control commands, so two services must not share one.
 */
#include "sandbox/services.h"

#include "sandbox/service.h"

namespace bw::sandbox {

// Each is a file of services/.
void AddAds(const Service& service);
void AddAnalytics(const Service& service);
void AddAppEvents(const Service& service);
void AddCloud(const Service& service);
void AddCollector(const Service& service);
void AddContentHost(const Service& service);
void AddDevice(const Service& service);
void AddEventsServer(const Service& service);
void AddGameServer(const Service& service);
void AddFacebook(const Service& service);
void AddOk(const Service& service);
void AddVk(const Service& service);
void AddGames(const Service& service);
void AddSales(const Service& service);
void AddStore(const Service& service);

// Each braced pair makes a temporary Service that is gone once the call returns. A handler that
// needs the service later must capture a copy, not a reference.
void AddServices(Hub& hub) {
  AddAds({hub, "ads"});
  AddAnalytics({hub, "analytics"});
  AddAppEvents({hub, "appevents"});
  AddCloud({hub, "cloud"});
  AddCollector({hub, "collector"});
  AddContentHost({hub, "content"});
  AddDevice({hub, "device"});
  AddEventsServer({hub, "events"});
  AddGameServer({hub, "server"});
  AddFacebook({hub, "facebook"});
  AddOk({hub, "ok"});
  AddVk({hub, "vk"});
  AddGames({hub, "games"});
  AddSales({hub, "sales"});
  AddStore({hub, "store"});
}

}  // namespace bw::sandbox
