#include "bench/bench.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "harness/simulation.h"

namespace bw {

void MeasureDrawing() {
  constexpr int PICTURES = 1000;
  constexpr int FRAMES = 500;
  Simulation game;
  const std::vector<std::string> names = GetResources().PictureNames("chips");
  for (int i = 0; i < PICTURES; ++i) {
    GetScene().Stage().AddChild("Chip").AddComponent<Image>().SetPicture(names[i % names.size()]);
  }
  std::vector<double> frames;
  for (int frame = 0; frame < FRAMES; ++frame) frames.push_back(MillisecondsOf([&] { game.BuildFrame(); }));
  Report("draw_list_1000_pictures_ms", Percentile(frames, 0.5), "ms");

  // The first sheet loads the fonts; the second is all new texts, as a window that opens is.
  Instantiate("gallery/lettering", GetScene().Stage());
  game.BuildFrame();
  Instantiate("gallery/widgets", GetScene().Stage());
  Report("typeset_window_ms", MillisecondsOf([&] { game.BuildFrame(); }), "ms");
}

}  // namespace bw
