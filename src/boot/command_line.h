#pragma once

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

namespace bw {

// The frame of every program's main(): reads the options and runs the body. Whatever goes wrong in either
// comes out as one line and a failing exit code.
template <class Body>
int RunProgram(CLI::App& program, int argc, char** argv, Body body) {
  try {
    program.parse(argc, argv);
    return body();
  } catch (const CLI::Success& help) {
    return program.exit(help);
  } catch (const std::exception& error) {
    std::cerr << program.get_name() << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace bw
