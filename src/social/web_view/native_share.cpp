/*
 * Posts the text and the link as a form to the address in the settings and reports whether that
 * succeeded. The request lives on a node of its own, which WWWRequset destroys once it has
 * answered.
 */
#include "social/web_view/native_share.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "platform/settings.h"
#include "social/web_view/www_requset.h"

namespace bw {

void NativeShare::Share(const std::string& text, const std::string& url, std::function<void(bool)> callback) {
  Node& receiver = GetScene().Stage().AddChild(ReceiverName);
  // Otherwise a change of screen would take the request with it, and the caller would get no
  // answer.
  receiver.KeepAcrossScreens();
  const HttpRequest::Fields sheet = {{"title", "Share"}, {"type", "text/plain"}, {"text", text + " " + url}};
  receiver.AddComponent<WWWRequset>().Init(GetSettings().GetString("device.shareSheet"), sheet,
                                           [callback](bool, const HttpResponse& response) {
                                             if (!response.Succeeded())
                                               Log::Warning("The share sheet did not open");
                                             if (callback) callback(response.Succeeded());
                                           });
}

}  // namespace bw
