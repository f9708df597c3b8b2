/*
 * Writes one rating record into a row. Rows are pooled and shown again with other records, so each
 * refresh sets the visibility of the number, the medal and the background anew.
 */
#include "server/top/single_rating_node.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "server/top/top_players_data.h"

namespace bw {

void SingleRatingNode::Bind(Binder& bind) {
  bind.Child(_medalImage, "Medal");
  bind.Child(_backgroundImage, "Back");
  bind.Child(_place, "Place");
  bind.Child(_playerName, "Name");
  bind.Child(_stars, "Stars");
  bind.Child(_level, "Level");
}

void SingleRatingNode::Refresh(const SingleRatingRecord& record, int place) {
  static constexpr const char* METALS[] = {"gold", "silver", "bronze"};
  _playerName->SetText(record.Name);
  _stars->SetText(ToText(record.Stars));
  _level->SetText(Format(LangManager::GetText(LangElement::level_template), record.Level));
  _place->SetText(place > 0 ? ToText(place) : "--");

  // Place 1 takes METALS[0] and so "medal_gold" and "row_gold". Place 4 shows its number, and
  // place 0 shows "--", both without a medal.
  const bool hasMedal = place >= 1 && place <= std::ssize(METALS);
  _place->SetActive(!hasMedal);
  _medalImage->SetActive(hasMedal);
  _backgroundImage->SetActive(hasMedal);
  if (!hasMedal) return;
  _medalImage->SetPicture(Format("medal_{0}", METALS[place - 1]));
  _backgroundImage->SetPicture(Format("row_{0}", METALS[place - 1]));
}

}  // namespace bw
