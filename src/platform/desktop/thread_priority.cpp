#include "platform/desktop/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace bw {
namespace {

// The lowest priority a thread can ask for. Any thread may lower its own, and each thread has its own.
constexpr int LOWEST = 19;

}  // namespace

void GiveWayToTheGame() {
  // A refusal leaves the thread where it was, which costs only speed.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LOWEST);
}

}  // namespace bw
