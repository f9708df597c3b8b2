#pragma once

#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "base/json.h"

namespace bw {

// Does the work for one level and answers what it found.
using LevelJob = std::function<Json(int level)>;

// Shares the levels out among forked processes, since a process holds one engine, and shows a progress bar.
// `prepare` runs once in each worker. The caller must not have an engine of its own. Throws
// std::runtime_error, naming the level, when a job throws or a worker dies.
std::map<int, Json> RunOnWorkers(std::string_view title, std::span<const int> levels, int workers,
                                 const std::function<LevelJob()>& prepare);

}  // namespace bw
