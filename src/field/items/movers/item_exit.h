#pragma once

namespace bw {

class BaseItem;

// Takes the item off the board at once. Its picture plays its animator's "Vanish" over the rest, and is then
// destroyed.
void PlayExit(BaseItem& item);

}  // namespace bw
