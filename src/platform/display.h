#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/picture.h"

namespace bw {

struct DrawList;
struct TextStyle;
struct TypesetText;

// Something the player or the window system did.
struct DisplayEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Resized,
    Minimised,
    Restored,
    Quit
  };

  Type type = Type::Quit;
  // The pointer, in pixels from the top left corner.
  Vec2 position;
  // Notches of the wheel; y is positive away from the player.
  Vec2 wheel;
  // A key's name ("Escape", "Return", "Backspace", "Left", "A"), or typed UTF-8 text.
  std::string text;
};

// Where the game is shown, and where its input comes from. Pictures and texts can be loaded and
// measured without anything ever being drawn. Main thread only.
class Display {
 public:
  virtual ~Display() = default;

  virtual Vec2 PixelSize() const = 0;
  virtual void Resize(int width, int height) = 0;
  virtual std::optional<DisplayEvent> PollEvent() = 0;
  // Turns typing on while a text field has the focus.
  virtual void SetTyping(bool typing) = 0;

  // Reads the size, slices and pivot of one of the game's own SVG files. Throws, naming the file.
  virtual PicturePtr LoadPicture(const std::string& path) = 0;
  // A PNG, JPEG or SVG from outside, which may refer to nothing else. Null when it is not a picture.
  virtual PicturePtr DecodePicture(std::string_view bytes) = 0;
  // The bytes of a PNG file, a pixel to a unit; an outsize picture is scaled down.
  virtual std::string EncodePng(const Picture& picture) = 0;
  // Sets UTF-8 text in a box; a side of zero is unbounded.
  virtual TypesetText Typeset(const std::string& text, const TextStyle& style, Vec2 box) = 0;

  // Has a picture painted in the background ahead of need, at the given pixels to a unit.
  virtual void Preload(const PicturePtr& picture, float scale) = 0;
  // Whether the last frame had to leave out a picture that was still being painted.
  virtual bool IsLoading() const = 0;

  // Shows a frame and waits for the screen's refresh. A picture whose right size is still being
  // painted is drawn from the size at hand.
  virtual void Present(const DrawList& frame) = 0;
  // Draws a frame with every picture at its right size, however long that takes. Throws on failure.
  virtual Bitmap Capture(const DrawList& frame) = 0;
  // Captures a frame into a PNG file. Throws on failure.
  virtual void Screenshot(const DrawList& frame, const std::string& path) = 0;
};

}  // namespace bw
