/*
 * Lays labelled pictures out in a grid and photographs it page by page through a running
 * simulation. Add gathers the pictures; Write takes the column count and the cell shape from the
 * whole set, so it belongs after the last Add. Each page is built on the stage, shot to a PNG and
 * destroyed before the next. With no pictures nothing is written.
 */
#include "gallery/contact_sheet.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "harness/simulation.h"

namespace bw {
namespace {

constexpr float TITLE_HEIGHT = 130;
constexpr float LABEL_HEIGHT = 44;
constexpr float MARGIN = 8;

// Scales the node rather than sizing it, which would stretch a sliced picture out of its own shape.
void Show(Node& node, const PicturePtr& picture) {
  // Read before the node is changed, as the next two lines overwrite its layout. A 200x100 picture
  // in a 100x100 room gets min(0.5, 1) = 0.5 and fills 100x50.
  const Vec2 room = node.ResolvedSize();
  node.stretch = {};
  node.size = picture->size;
  node.SetScale(std::min(room.x / node.size.x, room.y / node.size.y));
  node.RequireComponent<Image>().SetPicture(picture);
}

}  // namespace

void ContactSheet::Add(std::string label, PicturePtr picture) {
  _cells.push_back({std::move(label), std::move(picture)});
}

int ContactSheet::Columns() const {
  const auto isLarge = [](const Cell& cell) { return cell.picture->size.y >= 1000; };
  // Tall pictures get the widest cells once they are more than a third of the set: 4 of 11 do, 4
  // of 12 don't.
  if (std::ranges::count_if(_cells, isLarge) * 3 > std::ssize(_cells)) return 3;
  return _cells.size() <= 28 ? 4 : _cells.size() <= 54 ? 6 : 8;
}

void ContactSheet::Write(Simulation& simulation, const std::filesystem::path& folder) const {
  const int columns = Columns();
  const float width = Scene::VIEW_SIZE.x / static_cast<float>(columns);
  const auto isPortrait = [](const Cell& cell) { return cell.picture->size.y > cell.picture->size.x * 1.5f; };
  // A single picture that isn't portrait gives every cell the low shape.
  const Vec2 pitch{width, width * (std::ranges::all_of(_cells, isPortrait) ? 1.6f : 0.8f) + LABEL_HEIGHT};
  const auto perPage =
      static_cast<std::size_t>(columns * static_cast<int>((Scene::VIEW_SIZE.y - TITLE_HEIGHT) / pitch.y));

  for (std::size_t first = 0; first < _cells.size(); first += perPage) {
    const std::string name = first == 0 ? _name : Format("{0}_{1}", _name, first / perPage + 1);
    Node& page = Instantiate("gallery/page", GetScene().Stage());
    page.Find("Title")->RequireComponent<Text>().SetText(name);
    for (std::size_t i = 0; i < perPage && first + i < _cells.size(); ++i) {
      const std::size_t row = i / columns;
      Node& cell = Instantiate("gallery/cell", page);
      cell.size = pitch - Vec2{MARGIN, MARGIN};
      // Y falls down the page. With 4 columns, i = 5 is row 1, column 1: 1.5 pitches right, and
      // 1.5 down from the title.
      cell.position = pitch * Vec2{static_cast<float>(i % columns) + 0.5f, -static_cast<float>(row) - 0.5f} -
                      Vec2{0, TITLE_HEIGHT};
      Show(*cell.Find("Picture"), _cells[first + i].picture);
      cell.Find("Label")->RequireComponent<Text>().SetText(_cells[first + i].label);
    }
    simulation.Shot(folder / (name + ".png"));
    page.Destroy();
    simulation.Step();
  }
}

}  // namespace bw
