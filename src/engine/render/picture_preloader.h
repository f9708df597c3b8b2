#pragma once

#include <string>
#include <vector>

namespace bw {

class Display;
class Resources;

// Has the everyday pictures painted while the logo plays, so that no window or level opens without them.
// config/preload.json lists their folders with the width of the camera that they are drawn for.
class PicturePreloader {
 public:
  PicturePreloader(Resources& resources, Display& display);

  // Call it after each drawn frame: it hands the display a few more.
  void Step();

 private:
  struct Item {
    std::string name;
    float cameraWidth = 0;
  };

  Resources& _resources;
  Display& _display;
  std::vector<Item> _items;
  std::size_t _next = 0;
};

}  // namespace bw
