#include "sandbox/services.h"

#include "sandbox/service.h"

namespace bw::sandbox {

// Each is a file of services/.
void AddContentHost(const Service& service);
void AddDevice(const Service& service);
void AddEventsServer(const Service& service);
void AddGameServer(const Service& service);

void AddServices(Hub& hub) {
  AddContentHost({hub, "content"});
  AddDevice({hub, "device"});
  AddEventsServer({hub, "events"});
  AddGameServer({hub, "server"});
}

}  // namespace bw::sandbox
