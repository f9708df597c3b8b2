/*
 * Opens a shared library by name and looks up its functions, logging each failure and answering
 * null for it.
 */
#include "platform/desktop/late_library.h"

#include <dlfcn.h>

#include <utility>

#include "base/log.h"

namespace bw {

LateLibrary::LateLibrary(std::string name) : _name(std::move(name)) {
  _handle = dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!_handle) Log::Error("Cannot load " + _name + ": " + dlerror());
}

void* LateLibrary::Symbol(const char* name) const {
  void* symbol = _handle ? dlsym(_handle, name) : nullptr;
  // A library that did not open was logged already.
  if (_handle && !symbol) Log::Error(_name + " has no " + name);
  return symbol;
}

}  // namespace bw
