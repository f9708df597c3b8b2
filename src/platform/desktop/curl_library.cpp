#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "base/log.h"

namespace bw {
namespace {

constexpr const char* LIBRARY = "libcurl.so.4";

template <class Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (!call) Log::Error(std::string("libcurl has no ") + name);
  return call != nullptr;
}

const CurlLibrary* Open() {
  void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Error(std::string("Cannot load ") + LIBRARY + ": " + dlerror());
    return nullptr;
  }
  static CurlLibrary curl;
  const bool complete = Find(library, "curl_global_init", curl.globalInit) &&
                        Find(library, "curl_easy_init", curl.easyInit) &&
                        Find(library, "curl_easy_setopt", curl.easySetopt) &&
                        Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                        Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
                        Find(library, "curl_easy_strerror", curl.easyStrerror) &&
                        Find(library, "curl_multi_init", curl.multiInit) &&
                        Find(library, "curl_multi_setopt", curl.multiSetopt) &&
                        Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                        Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                        Find(library, "curl_multi_perform", curl.multiPerform) &&
                        Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
                        Find(library, "curl_multi_poll", curl.multiPoll) &&
                        Find(library, "curl_multi_wakeup", curl.multiWakeup) &&
                        Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
                        Find(library, "curl_slist_append", curl.slistAppend) &&
                        Find(library, "curl_slist_free_all", curl.slistFreeAll);
  // The library stays loaded to the end, as a linked one would.
  return complete ? &curl : nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load() {
  static const CurlLibrary* const loaded = Open();
  return loaded;
}

}  // namespace bw
