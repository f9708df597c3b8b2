#pragma once

#include <string>

namespace bw {

// A system library opened at its first use rather than linked, so that a start does not load it and all
// that it needs. It stays loaded to the end, as a linked one would. What cannot be found is logged.
class LateLibrary {
 public:
  // Opened is false when the library cannot be loaded.
  explicit LateLibrary(std::string name);

  bool Opened() const { return _handle != nullptr; }
  // Sets `call` to the library's function of that name, and says whether there is one.
  template <class Call>
  bool Find(const char* name, Call& call) const {
    call = reinterpret_cast<Call>(Symbol(name));
    return call != nullptr;
  }

 private:
  void* Symbol(const char* name) const;

  std::string _name;
  void* _handle = nullptr;
};

}  // namespace bw
