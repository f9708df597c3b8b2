#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "levels/design/stencil.h"

// The tool's files in the source tree. Whatever cannot be read or written throws std::runtime_error.
namespace bw {

// Level objects of the season format, by their numbers.
using LevelSet = std::map<int, Json>;

LevelSet ReadBuiltInLevels();
LevelSet ReadHandMadeLevels();
// "shapes" or "patterns".
std::vector<Stencil> ReadStencils(std::string_view name);

// Writes the set's levels of that season, one to a line.
void WriteSeason(int season, std::string_view title, const LevelSet& levels);
void WriteFile(const std::string& path, std::string_view contents);

// Finds levels that a player would take for repeats: one with the layout of an earlier one, or with the shape
// and the kinds of goal of the one before it. Each is given as the pair of the earlier and the later number.
std::vector<std::pair<int, int>> FindRepeats(const LevelSet& levels);
// The cells without their chips' colours.
std::string LayoutOf(const Json& level);

}  // namespace bw
