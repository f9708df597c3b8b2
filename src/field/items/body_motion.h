#pragma once

namespace bw {

class Node;

// The small flourishes of an item's body. Each is a function of the time since it began and is only worked
// out for drawing, so the dozens that a move sets off cost nothing when nobody watches.
class BodyMotion {
 public:
  enum class Kind { Still, Jump, Chosen, Land, Jolt, Swell, Burst };

  void Start(Kind kind);
  // Ends that motion, if it is the running one.
  void Stop(Kind kind);
  bool Is(Kind kind) const { return _kind == kind; }
  void Apply(Node& body) const;

 private:
  Kind _kind = Kind::Still;
  double _since = 0;
};

}  // namespace bw
