#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace bw {

class Simulation;

// Labelled pictures in rows, on as many pages as they need.
class ContactSheet {
 public:
  explicit ContactSheet(std::string name) : _name(std::move(name)) {}

  void Add(std::string label, PicturePtr picture);
  // Writes NAME.png, then NAME_2.png and so on. The simulation's stage must be empty.
  void Write(Simulation& simulation, const std::filesystem::path& folder) const;

 private:
  struct Cell {
    std::string label;
    PicturePtr picture;
  };

  int Columns() const;

  std::string _name;
  std::vector<Cell> _cells;
};

}  // namespace bw
