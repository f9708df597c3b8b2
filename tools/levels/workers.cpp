/*
 * Runs jobs in forked processes and gathers their answers in the parent. Each Worker is joined to
 * its child by a socket pair: a level number goes out as a line, and a JSON line with "result" or
 * "error" comes back. RunOnWorkers gives each worker one level at a time and hands out the next
 * when an answer arrives. Destroying the pool ends the children, also when an error cuts the run
 * short.
 */
#include "levels/workers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <list>
#include <optional>
#include <stdexcept>

#include "base/text.h"

namespace bw {
namespace {

// Redraws itself on a terminal; in a log it writes a line for every tenth.
class ProgressBar {
 public:
  // Keeps only a view of the title, which must outlive the bar.
  ProgressBar(std::string_view title, size_t total) : _title(title), _total(total) {}

  void Advance() {
    constexpr size_t WIDTH = 40;
    ++_done;
    // Of 40 levels the third is skipped, as 30 / 40 and 20 / 40 are both 0; the fourth gives 1 and
    // is written.
    if (!_isTerminal && _done * 10 / _total == (_done - 1) * 10 / _total) return;
    const size_t filled = _done * WIDTH / _total;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - _start;
    std::cerr << Format("{0} [{1}{2}] {3}/{4}, {5:F0} s", _title, std::string(filled, '#'),
                        std::string(WIDTH - filled, '.'), _done, _total, elapsed.count())
              << (_isTerminal && _done < _total ? '\r' : '\n');
  }

 private:
  std::string_view _title;
  size_t _total;
  size_t _done = 0;
  bool _isTerminal = isatty(STDERR_FILENO) != 0;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The two ends of a socket talk in lines, strictly by turns.
void SendLine(int socket, std::string line) {
  // The line break ends the message, so the text itself must hold none.
  line += '\n';
  for (std::string_view rest = line; !rest.empty();) {
    // Without MSG_NOSIGNAL, writing to a dead partner would raise SIGPIPE and kill this process. A
    // failed send is dropped quietly; the next ReceiveLine notices the loss.
    const ssize_t sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    rest.remove_prefix(static_cast<size_t>(sent));
  }
}

// A line may arrive in pieces. Nothing can follow its line break, since the other side waits for
// its turn. Empty when the other end has closed or the read failed.
std::optional<std::string> ReceiveLine(int socket) {
  std::string line;
  while (!line.ends_with('\n')) {
    char buffer[4096];
    const ssize_t received = recv(socket, buffer, sizeof buffer, 0);
    if (received <= 0) return std::nullopt;
    line.append(buffer, static_cast<size_t>(received));
  }
  return line;
}

void Serve(int socket, const std::function<LevelJob()>& prepare) {
  LevelJob job;
  while (const std::optional<std::string> request = ReceiveLine(socket)) {
    try {
      // Prepared inside the try, so that a failure here is reported like that of a job.
      if (!job) job = prepare();
      SendLine(socket, Json::Object({{"result", job(Json::Parse(*request).AsInt())}}).Dump());
    } catch (const std::exception& error) {
      SendLine(socket, Json::Object({{"error", error.what()}}).Dump());
    }
  }
}

class Worker {
 public:
  // Returns only in the parent. The child serves until its socket closes and then exits.
  explicit Worker(const std::function<LevelJob()>& prepare) {
    int ends[2];
    // Output still in the buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (_process = fork()) < 0)
      throw std::runtime_error("Cannot start a worker");
    // The parent takes end 0 and the child end 1. Each closes the other's end; if the parent kept
    // the child's, it would never hear that the child had died.
    _socket = ends[_process == 0];
    close(ends[_process != 0]);
    if (_process != 0) return;
    Serve(_socket, prepare);
    // Skips the destructors and exit handlers copied from the parent.
    _exit(0);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // Waits for the child to finish the job it is on, if any.
  ~Worker() {
    // Younger workers hold copies of this socket, so closing it would not be heard.
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    waitpid(_process, nullptr, 0);
  }

  int Socket() const { return _socket; }

  void Assign(int level) {
    _level = level;
    SendLine(_socket, ToText(level));
  }

  std::pair<int, Json> Collect() const {
    const std::optional<std::string> line = ReceiveLine(_socket);
    const Json reply = line ? Json::Parse(*line) : Json::Object({{"error", "its worker has died"}});
    if (reply.Has("error"))
      throw std::runtime_error(Format("level {0}: {1}", _level, reply.GetString("error")));
    return {_level, reply["result"]};
  }

 private:
  pid_t _process = -1;
  int _socket = -1;
  int _level = 0;
};

}  // namespace

std::map<int, Json> RunOnWorkers(std::string_view title, std::span<const int> levels, int workers,
                                 const std::function<LevelJob()>& prepare) {
  ProgressBar progress(title, levels.size());
  // A list, because a Worker can be neither copied nor moved.
  std::list<Worker> pool;
  std::vector<pollfd> sockets;
  auto next = levels.begin();
  // Starts at least one worker, but no more than there are levels.
  while (next != levels.end() && std::ssize(pool) < std::max(workers, 1)) {
    pool.emplace_back(prepare).Assign(*next++);
    sockets.push_back({pool.back().Socket(), POLLIN, 0});
  }

  std::map<int, Json> results;
  // Counts distinct levels, so `levels` must not name one twice.
  while (results.size() < levels.size()) {
    if (poll(sockets.data(), sockets.size(), -1) < 0) continue;
    // Sockets and workers were added in the same order, so n pairs them up.
    for (size_t n = 0; Worker & worker : pool) {
      if (sockets[n++].revents == 0) continue;
      results.insert(worker.Collect());
      progress.Advance();
      if (next != levels.end()) worker.Assign(*next++);
    }
  }
  return results;
}

}  // namespace bw
