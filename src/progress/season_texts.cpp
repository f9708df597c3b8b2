/*
 * Keeps the JSON text of each season written so far and makes it again only when the season
 * differs from the stored copy.
 */
#include "progress/season_texts.h"

#include "base/json_writer.h"

namespace bw {

void SeasonTexts::Write(JsonWriter& writer, std::size_t place, const PlayerData::Season& season) {
  if (place >= _written.size()) _written.resize(place + 1);
  Written& written = _written[place];
  // An empty text marks a place not written yet, whose blank season could otherwise equal the one
  // passed in.
  if (written.text.empty() || written.season != season) {
    JsonWriter own;
    season.WriteJson(own);
    written = {season, own.Take()};
  }
  writer.Raw(written.text);
}

}  // namespace bw
