/*
 * Four abstract interfaces through which rules can ask about an item's state and change it without
 * knowing its class. Each has tests for the present state and for a possible target, and one
 * setter.
 */
#pragma once

// What sand, nets, bees and locusts ask of the items that they settle on. Get them from BaseItem's As...
// functions.
namespace bw {

struct BeeInfo;
struct SpreadInfo;

class ISpreadable {
 public:
  virtual bool IsOnSpread() const = 0;
  virtual bool CanBeTargetForSpread(const SpreadInfo& spreadInfo) const = 0;
  virtual void SetSpreadState(bool enabled) = 0;

 protected:
  // Protected and not virtual, so nobody can delete an item through this interface; a pointer to
  // it is for asking, not for owning. The other three do the same.
  ~ISpreadable() = default;
};

class IBeeAvailable {
 public:
  virtual bool IsOnBee() const = 0;
  virtual bool CanBeTargetForBee(const BeeInfo& beeInfo) const = 0;
  virtual bool CanBeeFlyAway() const = 0;
  virtual void SetBeeState(bool enabled) = 0;

 protected:
  ~IBeeAvailable() = default;
};

class INetInteractable {
 public:
  virtual bool IsOnNet() const = 0;
  virtual bool CanBeTargetForNet() const = 0;
  virtual bool CanBeSourceForNet() const = 0;
  virtual void SetNetState(bool enabled, bool animated) = 0;

 protected:
  ~INetInteractable() = default;
};

class ILocustAvailable {
 public:
  virtual bool IsOnLocust() const = 0;
  virtual bool CanBeTargetForLocust() const = 0;
  virtual bool CanLocustJumpAway() const = 0;
  virtual void SetLocustState(bool enabled) = 0;

 protected:
  ~ILocustAvailable() = default;
};

}  // namespace bw
