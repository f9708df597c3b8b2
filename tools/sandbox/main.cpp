/*
 * Runs the sandbox as one process: an HTTP listener on the main thread and a TCP listener on a
 * second one, both passing what they receive to the same hub. The options are read first, then the
 * listeners are made, then the settings that depend on their ports are written, and only then does
 * serving begin.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <thread>

#include "platform/files.h"
#include "sandbox/http_listener.h"
#include "sandbox/hub.h"
#include "sandbox/tcp_listener.h"

using namespace bw;
using namespace bw::sandbox;

namespace {

// Ignoring the maximum count reads on until the end of input. _Exit skips destructors, since other
// threads are still using the listeners and the hub.
[[noreturn]] void EndWithInput() {
  std::cin.ignore(std::numeric_limits<std::streamsize>::max());
  std::_Exit(0);
}

void Run(Hub::Options options, const std::string& configFile, bool endWithInput) {
  HttpListener http(options.httpPort);
  TcpListener tcp(options.tcpPort);
  // The hub must be built with the ports really in use, not with the 0 that asks for a free one.
  options.httpPort = http.Port();
  options.tcpPort = tcp.Port();
  Hub hub(options);

  std::string error;
  if (!configFile.empty() && !Files::Write(configFile, hub.GameSettings().DumpPretty(), &error)) {
    throw std::runtime_error("Cannot write " + configFile + ": " + error);
  }
  std::cout << "Listening on " << LOOPBACK << ": HTTP " << http.Port() << ", game server " << tcp.Port()
            << std::endl;

  if (endWithInput) std::thread(EndWithInput).detach();
  std::thread([&] { tcp.Serve(hub); }).detach();
  http.Serve(hub);
}

}  // namespace

int main(int argc, char** argv) {
  Hub::Options options;
  std::string configFile;
  bool endWithInput = false;

  CLI::App app("Plays the other side of the game's online services, on loopback.");
  app.add_option("--write-config", configFile, "Write settings that point the game at this sandbox");
  app.add_option("--http-port", options.httpPort, "By default a free one");
  app.add_option("--tcp-port", options.tcpPort, "By default a free one");
  app.add_option("--files", options.filesFolder, "Serve the seasons/ and content/ of this folder");
  app.add_flag("--end-with-input", endWithInput, "Stop when standard input is closed");
  CLI11_PARSE(app, argc, argv);

  // Otherwise a write to a connection that the peer has closed would end the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    Run(options, configFile, endWithInput);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return 1;
}
