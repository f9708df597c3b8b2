/*
 * Keeps the record behind Ref: made when first asked for, marked dead when the object expires, and
 * deleted by its last holder.
 */
#include "base/ref.h"

#include <stdexcept>

namespace bw {

void Lifetime::Release(Lifetime* lifetime) {
  if (--lifetime->holders == 0) delete lifetime;
}

void Tracked::ExpireReferences() {
  if (!_lifetime) return;
  _lifetime->alive = false;
  // The object gives up its own hold; with the pointer cleared, a later Ref gets a fresh record.
  Lifetime::Release(std::exchange(_lifetime, nullptr));
}

Lifetime* Tracked::GetLifetime() const {
  if (!_lifetime) _lifetime = new Lifetime;
  return _lifetime;
}

void ThrowDeadReference() {
  throw std::logic_error("Used a reference whose object is gone or was never set");
}

}  // namespace bw
