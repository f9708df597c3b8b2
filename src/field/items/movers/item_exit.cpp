/*
 * Takes an item off the board at once but destroys its node only after the "Vanish" animation, for
 * which the node must have an animator.
 */
#include "field/items/movers/item_exit.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"

namespace bw {

void PlayExit(BaseItem& item) {
  constexpr int ABOVE_ITEMS = 15;
  item.MyFieldController->GetBoard().Remove(item);
  Node& node = item.GetNode();
  // The picture outlasts the item's place on the board, and must not catch input in the meantime.
  node.takesInput = false;
  node.SetOrder(ABOVE_ITEMS);
  node.RequireComponent<Animator>().Play("Vanish", [&node] { node.Destroy(); });
}

}  // namespace bw
