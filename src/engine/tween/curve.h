#pragma once

#include <utility>
#include <vector>

namespace bw {

// A cubic Hermite curve through keys in rising time. It is flat before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float tangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  float Evaluate(float time) const;
  bool IsEmpty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};

}  // namespace bw
