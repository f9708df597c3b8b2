/*
 * Fills a table of libcurl's functions from the shared library at run time. Open looks each name
 * up in turn, and Load keeps the answer in a static, so a failure lasts for the rest of the
 * process just as a success does. A caller must have seen Load succeed before it uses Curl(),
 * which dereferences the same pointer.
 */
#include "platform/desktop/curl_library.h"

#include "platform/desktop/late_library.h"

namespace bw {
namespace {

const CurlLibrary* Open() {
  const LateLibrary library("libcurl.so.4");
  static CurlLibrary curl;
  // The chain stops at the first name that is not found and leaves the later fields null, so the
  // table is handed out whole or not at all.
  const bool complete = library.Opened() && library.Find("curl_global_init", curl.globalInit) &&
                        library.Find("curl_easy_init", curl.easyInit) &&
                        library.Find("curl_easy_setopt", curl.easySetopt) &&
                        library.Find("curl_easy_getinfo", curl.easyGetinfo) &&
                        library.Find("curl_easy_cleanup", curl.easyCleanup) &&
                        library.Find("curl_easy_strerror", curl.easyStrerror) &&
                        library.Find("curl_multi_init", curl.multiInit) &&
                        library.Find("curl_multi_setopt", curl.multiSetopt) &&
                        library.Find("curl_multi_add_handle", curl.multiAddHandle) &&
                        library.Find("curl_multi_remove_handle", curl.multiRemoveHandle) &&
                        library.Find("curl_multi_perform", curl.multiPerform) &&
                        library.Find("curl_multi_info_read", curl.multiInfoRead) &&
                        library.Find("curl_multi_poll", curl.multiPoll) &&
                        library.Find("curl_multi_wakeup", curl.multiWakeup) &&
                        library.Find("curl_multi_cleanup", curl.multiCleanup) &&
                        library.Find("curl_slist_append", curl.slistAppend) &&
                        library.Find("curl_slist_free_all", curl.slistFreeAll);
  return complete ? &curl : nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load() {
  static const CurlLibrary* const loaded = Open();
  return loaded;
}

}  // namespace bw
