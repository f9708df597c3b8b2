#pragma once

#include <string>

// The texts of the events that are being posted. It shares the lock of the tracker's table.
namespace bw::MobileEventTracker::TmpCache {

// A key is never given out twice: its post may still be in flight after a flush.
int Add(std::string event);
// False when a flush has taken the event.
bool Remove(int key);
// Moves every event to the stored queue.
void Flush();

}  // namespace bw::MobileEventTracker::TmpCache
