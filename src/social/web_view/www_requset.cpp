/*
 * Sends a request and watches it frame by frame until it is done or TIMEOUT has passed, then calls
 * back once.
 */
#include "social/web_view/www_requset.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/services.h"

namespace bw {

void WWWRequset::Init(const std::string& url, const std::optional<HttpRequest::Fields>& form,
                      Callback callback) {
  _www = GetNetwork().Send(form ? HttpRequest::PostForm(url, *form) : HttpRequest::Get(url));
  _callback = std::move(callback);
  // For the log, which must not see a token among the parameters.
  _address = url.substr(0, url.find('?'));
}

void WWWRequset::OnUpdate() {
  if (!_www) return;
  _timer += Time::Delta();
  const bool isInTime = _timer < TIMEOUT;
  if (isInTime && !_www->done) return;

  if (!isInTime) Log::Warning("www timeout: " + _address);
  GetNode().Destroy();
  // The exchange makes later updates return early, while the temporary handle keeps the response
  // alive until the callback returns.
  CallOnce(_callback, isInTime, *std::exchange(_www, nullptr));
}

}  // namespace bw
