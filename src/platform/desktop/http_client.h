#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/network.h"

namespace bw {

// The HTTP half of DesktopNetwork. libcurl runs on a thread of its own, since starting it and loading the
// certificates take longer than a frame; Poll hands what has happened to the main thread.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  HttpHandle Send(HttpRequest request);
  void SetConnectionsPerHost(int limit) { _connectionsPerHost = limit; }
  void Poll();
  void FailAll(const std::string& error);
  bool Busy() const;

 private:
  class Transfer;

  struct Call {
    std::weak_ptr<HttpResponse> response;
    std::shared_ptr<Transfer> transfer;
  };

  void Work();
  void WakeWorker();

  std::vector<Call> _calls;

  std::mutex _mutex;
  // These two are shared with the worker, under the mutex.
  std::vector<std::shared_ptr<Transfer>> _queued;
  void* _multi = nullptr;

  std::atomic<long> _connectionsPerHost = 8;
  std::atomic<bool> _stopping = false;
  std::thread _worker;
};

}  // namespace bw
