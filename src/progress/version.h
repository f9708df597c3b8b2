#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A version of the game: two to four numbers with dots between. "0.0" stands for none, and 1.13 comes before
// 1.13.0.
class Version {
 public:
  Version() = default;
  Version(int major, int minor) : _parts{major, minor} {}
  Version(int major, int minor, int build) : _parts{major, minor, build} {}

  // An empty text is "0.0".
  static std::optional<Version> Parse(std::string_view text);
  static Version OfApplication();

  std::string ToString() const;

  auto operator<=>(const Version&) const = default;

 private:
  std::vector<int> _parts{0, 0};
};

}  // namespace bw
