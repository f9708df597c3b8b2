#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/text.h"
#include "level_data/keyed_tables.h"
#include "level_data/level_data_error.h"

// The reading rules of season files. A missing or null value reads as 0, false or empty; a value of the wrong
// kind throws. A number written as text is read with a decimal point whatever the phone's language, so that
// one season reads the same on every phone.
namespace bw::SeasonReading {

// Runs `read`, and puts the place, given as for Format, in front of any error from it.
template <class Read, class... Arguments>
decltype(auto) Within(Read read, std::string_view place, const Arguments&... arguments) {
  try {
    return read();
  } catch (const std::runtime_error& error) {
    throw LevelDataError(Format(place, arguments...) + ": " + error.what());
  }
}

int ReadInt(const Json& object, std::string_view key);
float ReadFloat(const Json& object, std::string_view key);
bool ReadBool(const Json& object, std::string_view key);
// Never throws: a list or an object gives a text that is no word of the format.
std::string ReadText(const Json& object, std::string_view key);
// Null, which reads like an empty object, when the key is missing or null.
const Json& ReadOptionalObject(const Json& object, std::string_view key);
const Json& RequireObject(const Json& value);

// The positive weights, in the order of ColorType. A weight that can't be read counts as 0.
ColorWeight ReadColorWeights(const Json& object);
SuperTileFlags ReadSuperTileFlags(const Json& object);
// Exactly, in 32-bit floats. Weights that miss by a rounding error switch a creature's preferences off.
bool AddsUpToOne(const ColorWeight& weights);

}  // namespace bw::SeasonReading
