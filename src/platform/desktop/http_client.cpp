/*
 * Runs HTTP requests through one libcurl multi handle on a worker thread and hands the results to
 * the thread that calls Poll. Send queues a transfer under the mutex and wakes the worker, which
 * starts it, drives it and finishes it. Poll copies the progress meanwhile, and moves the result
 * over at the end. Calls hold their responses weakly, so letting go of a response cancels its
 * request at the next Poll.
 */
#include "platform/desktop/http_client.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/desktop/curl_library.h"

namespace bw {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr long STALL_SECONDS = 30;
constexpr size_t MAX_BODY_BYTES = size_t{64} << 20;
constexpr int IDLE_WAIT_MILLISECONDS = 60'000;

}  // namespace

// One request on its way. The main thread touches the atomics, and `result` once `finished` is set.
class HttpClient::Transfer {
 public:
  explicit Transfer(HttpRequest request) : _request(std::move(request)) {}

  void Start(CURLM* multi) {
    _easy = Curl().easyInit();
    if (!_easy) return Finish(multi, CURLE_FAILED_INIT);
    SetPolicy();
    SetRequest();
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    if (Curl().multiAddHandle(multi, _easy) != CURLM_OK) Finish(multi, CURLE_FAILED_INIT);
  }

  // Runs once per transfer, on the worker. The status is read before the cleanup frees the handle,
  // and the handle leaves the multi handle before that too.
  void Finish(CURLM* multi, CURLcode code) {
    long status = 0;
    Curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    Curl().multiRemoveHandle(multi, _easy);
    Curl().easyCleanup(_easy);
    Curl().slistFreeAll(_headers);

    result.done = true;
    result.status = static_cast<int>(status);
    result.progress = code == CURLE_OK ? 1 : progress.load();
    if (code != CURLE_OK) {
      result.error = Curl().easyStrerror(code);
      // A broken transfer keeps no partial body, while an HTTP error status keeps what the server
      // sent.
      result.body.clear();
    } else if (status >= 400) {
      result.error = Format("HTTP status {0}", status);
    }
    // Set last, since from here on Poll may move the result away.
    finished = true;
  }

  HttpResponse result;
  std::atomic<float> progress = 0;
  std::atomic<bool> finished = false;
  std::atomic<bool> cancelled = false;

 private:
  void Set(CURLoption option, auto value) { Curl().easySetopt(_easy, option, value); }

  void SetPolicy() {
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A redirect may not take a secure request onto a plain connection.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(_request.url).starts_with("https:") ? "https" : PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    // With the limit below, a transfer slower than 1 byte a second for 30 seconds is given up.
    Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    if (!_request.useProxy) Set(CURLOPT_PROXY, "");
    // Cancelling must not wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetRequest() {
    // Some services' addresses are put together with their values unescaped.
    Set(CURLOPT_URL, ReplaceAll(_request.url, " ", "%20").c_str());
    Set(CURLOPT_USERAGENT, "Bramblewick");
    if (_request.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
      // libcurl keeps only the pointer, so the body must stay unchanged until Finish. This also
      // makes the request a POST; the next line puts another verb, such as PUT, in its place.
      Set(CURLOPT_POSTFIELDS, _request.body.data());
      if (_request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }
    for (const auto& [name, value] : _request.headers) {
      std::string line = name + ": " + value;
      // A line break inside a value would begin another header.
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      _headers = Curl().slistAppend(_headers, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  static size_t OnData(char* data, size_t, size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    std::string& body = transfer.result.body;
    // Taking fewer bytes than were given makes libcurl fail the transfer, and Finish then drops
    // the body.
    if (body.size() + size > MAX_BODY_BYTES) return 0;
    body.append(data, size);

    curl_off_t total = 0;
    Curl().easyGetinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length leaves the progress as it was; 250 of 1000 bytes give 0.25.
    if (total > 0)
      transfer.progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total));
    return size;
  }

  HttpRequest _request;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
};

HttpClient::HttpClient() : _worker([this] { Work(); }) {}

HttpClient::~HttpClient() {
  _stopping = true;
  WakeWorker();
  _worker.join();
}

HttpHandle HttpClient::Send(HttpRequest request) {
  auto response = std::make_shared<HttpResponse>();
  _calls.push_back({response, std::make_shared<Transfer>(std::move(request))});
  {
    const std::lock_guard lock(_mutex);
    _queued.push_back(_calls.back().transfer);
  }
  WakeWorker();
  return response;
}

void HttpClient::Poll() {
  std::erase_if(_calls, [this](const Call& call) {
    const auto response = call.response.lock();
    if (!response || response->done) {
      // The caller let go of the response, or FailAll has already answered it. The worker has its
      // own share of the transfer, so the call can go at once.
      call.transfer->cancelled = true;
      WakeWorker();
      return true;
    }
    response->progress = call.transfer->progress;
    if (call.transfer->finished) *response = std::move(call.transfer->result);
    return response->done;
  });
}

// The calls stay listed until the next Poll, which finds their responses done and cancels the
// transfers.
void HttpClient::FailAll(const std::string& error) {
  for (const Call& call : _calls) {
    if (const auto response = call.response.lock()) *response = {.done = true, .error = error};
  }
}

bool HttpClient::Busy() const {
  return std::ranges::any_of(_calls, [](const Call& call) { return !call.response.expired(); });
}

void HttpClient::WakeWorker() {
  // The lock keeps the multi handle from being cleaned up during the call. Before it is shared no
  // wake-up is needed: the worker looks at `_stopping` and the queue before it first waits.
  const std::lock_guard lock(_mutex);
  if (_multi) Curl().multiWakeup(_multi);
}

void HttpClient::Work() {
  [[maybe_unused]] static const CURLcode STARTED = Curl().globalInit(CURL_GLOBAL_DEFAULT);
  CURLM* multi = Curl().multiInit();
  const auto share = [this](CURLM* handle) {
    const std::lock_guard lock(_mutex);
    _multi = handle;
  };
  const auto takeQueued = [this] {
    const std::lock_guard lock(_mutex);
    return std::exchange(_queued, {});
  };

  share(multi);
  std::vector<std::shared_ptr<Transfer>> running;
  while (!_stopping) {
    for (auto& transfer : takeQueued()) running.emplace_back(std::move(transfer))->Start(multi);

    int count = 0;
    Curl().multiSetopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, _connectionsPerHost.load());
    Curl().multiPerform(multi, &count);
    while (const CURLMsg* message = Curl().multiInfoRead(multi, &count)) {
      Transfer* transfer = nullptr;
      Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->Finish(multi, message->data.result);
    }
    // Also drops the transfers that Start or the loop above has finished.
    std::erase_if(running, [multi](const auto& transfer) {
      if (transfer->cancelled && !transfer->finished) transfer->Finish(multi, CURLE_ABORTED_BY_CALLBACK);
      return transfer->finished.load();
    });
    // A wake-up sent since the last wait ends this one at once, so a newly queued request doesn't
    // sit out the minute.
    Curl().multiPoll(multi, nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
  }

  // Withdrawn before the cleanup, so that WakeWorker can't reach a freed handle. Only unfinished
  // transfers are left in `running`, so none is finished twice.
  share(nullptr);
  for (const auto& transfer : running) transfer->Finish(multi, CURLE_ABORTED_BY_CALLBACK);
  Curl().multiCleanup(multi);
}

}  // namespace bw
