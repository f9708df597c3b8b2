#include "platform/desktop/graphics/typesetter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/desktop/graphics/japanese_phrases.h"
#include "platform/desktop/graphics/leak_checks.h"
#include "platform/desktop/graphics/lettering.h"

#ifdef BW_CHECKS_LEAKS
// Fontconfig links its tables by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
#endif

namespace bw {
namespace {

// Every text is laid out at this one size and then scaled, so each font is loaded once and lines
// break in the same places on every screen.
constexpr float EM = 100;
constexpr std::size_t REMEMBERED_TEXTS = 128;
constexpr int FITTING_STEPS = 6;

// Lengths are shares of the letter size.
struct Face {
  const char* description;
  float linePitch;
  float baselineBelowMiddle;
  // Comfortaa's boldest weight is still too light for a game.
  float thickening;
};

constexpr Face DISPLAY_FACE{"Comfortaa,Lemonada,MotoyaLMaru,NanumSquareRound,PT Sans Bold", 1.2f, 0.36f,
                            0.018f};
constexpr Face PLAIN_FACE{"PT Sans,Lemonada,MotoyaLMaru,NanumSquareRound,Comfortaa Bold", 1.2f, 0.33f, 0};

// A text in a script that the face's first font lacks is set wholly in that script's font, digits and
// Latin letters included, so that "レベル 10" or "المستوى 5300" does not mix two designs.
struct ScriptFont {
  GUnicodeScript script;
  const char* family;
};
constexpr ScriptFont SCRIPT_FONTS[] = {{G_UNICODE_SCRIPT_ARABIC, "Lemonada"},
                                       {G_UNICODE_SCRIPT_HAN, "MotoyaLMaru"},
                                       {G_UNICODE_SCRIPT_HIRAGANA, "MotoyaLMaru"},
                                       {G_UNICODE_SCRIPT_KATAKANA, "MotoyaLMaru"},
                                       {G_UNICODE_SCRIPT_HANGUL, "NanumSquareRound"}};

std::string FontsFor(const Face& face, const char* text) {
  for (; *text; text = NextCharacter(text)) {
    const GUnicodeScript script = PangoCairo().g_unichar_get_script(PangoCairo().g_utf8_get_char(text));
    for (const ScriptFont& font : SCRIPT_FONTS) {
      if (font.script == script) return std::string(font.family) + "," + face.description;
    }
  }
  return face.description;
}

// Arabic letters reach far above and below the line.
constexpr float RIGHT_TO_LEFT_PITCH = 1.45f;

// The Arabic and Japanese fonts are heavy already, and would clog if they were thickened.
constexpr GUnicodeScript HEAVY_SCRIPTS[] = {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_HAN,
                                            G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA};

bool HasHeavyLetters(const char* text) {
  for (; *text; text = NextCharacter(text)) {
    const GUnicodeScript script = PangoCairo().g_unichar_get_script(PangoCairo().g_utf8_get_char(text));
    if (std::ranges::count(HEAVY_SCRIPTS, script) > 0) return true;
  }
  return false;
}

// One text's lines while it is being fitted. They are stacked here and not by Pango, because the
// fallback fonts ask for wildly different line heights.
class Block {
 public:
  Block(PangoContext* context, const std::string& text, const TextStyle& style, Vec2 box)
      : _layout(PangoCairo().pango_layout_new(context)),
        _face(style.font == Font::Display ? DISPLAY_FACE : PLAIN_FACE),
        _style(style),
        _box(box) {
    const PangoCairoOwned<gchar, &PangoCairoLibrary::g_free> valid(
        PangoCairo().g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    const PangoCairoOwned<PangoFontDescription, &PangoCairoLibrary::pango_font_description_free> font(
        PangoCairo().pango_font_description_from_string(FontsFor(_face, valid.get()).c_str()));
    PangoCairo().pango_font_description_set_absolute_size(font.get(), EM * PANGO_SCALE);
    PangoCairo().pango_layout_set_font_description(_layout.get(), font.get());
    PangoCairo().pango_layout_set_text(_layout.get(), KeepJapanesePhrasesWhole(valid.get()).c_str(), -1);
    if (_face.thickening > 0 && !HasHeavyLetters(valid.get())) Thicken();
  }

  TypesetText Set() {
    if (!TrySize(_style.size) && _style.fit) Shrink();
    if (_box.x > 0 && _size.x > _box.x && _style.wrap) {
      PangoCairo().pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
      TrySize(_fontSize);
    }
    if (_box.x > 0 && _style.wrap) Balance();
    return {Trace(), _size, _fontSize, LineCount(), IsRightToLeft()};
  }

 private:
  // Thicker letters also need more room between them.
  void Thicken() {
    _thickening = _face.thickening;
    const PangoCairoOwned<PangoAttrList, &PangoCairoLibrary::pango_attr_list_unref> attributes(
        PangoCairo().pango_attr_list_new());
    PangoCairo().pango_attr_list_insert(
        attributes.get(),
        PangoCairo().pango_attr_letter_spacing_new(static_cast<int>(_thickening * EM * PANGO_SCALE)));
    PangoCairo().pango_layout_set_attributes(_layout.get(), attributes.get());
  }

  int LineCount() const { return PangoCairo().pango_layout_get_line_count(_layout.get()); }
  PangoLayoutLine* Line(int index) const {
    return PangoCairo().pango_layout_get_line_readonly(_layout.get(), index);
  }
  bool IsRightToLeft() const { return Line(0)->resolved_dir == PANGO_DIRECTION_RTL; }
  float Pitch() const {
    return (IsRightToLeft() ? RIGHT_TO_LEFT_PITCH : _face.linePitch) * _style.lineSpacing;
  }

  float LineWidth(int index) const {
    PangoRectangle logical;
    PangoCairo().pango_layout_line_get_extents(Line(index), nullptr, &logical);
    return static_cast<float>(logical.width) / PANGO_SCALE / EM * _fontSize;
  }

  // Lays the text out at a size and says whether it fits the box.
  bool TrySize(float fontSize) {
    _fontSize = std::max(fontSize, 1.0f);
    if (_style.wrap && _box.x > 0) SetWrapWidth(_wrapWidth);
    _size = {0, (static_cast<float>(LineCount() - 1) * Pitch() + 1) * _fontSize};
    for (int line = 0; line < LineCount(); ++line) _size.x = std::max(_size.x, LineWidth(line));
    return (_box.x <= 0 || _size.x <= _box.x) && (_box.y <= 0 || _size.y <= _box.y);
  }

  void SetWrapWidth(float width) {
    PangoCairo().pango_layout_set_width(_layout.get(),
                                        static_cast<int>(width / _fontSize * EM * PANGO_SCALE));
  }

  // Narrows a wrapped text for as long as it keeps its number of lines, so that its lines come out
  // even and no word or letter is left alone on the last one.
  void Balance() {
    const int lines = LineCount();
    if (lines < 2) return;
    float keepsLines = _box.x;
    float tooNarrow = _size.x / static_cast<float>(lines);
    for (int step = 0; step < FITTING_STEPS; ++step) {
      const float middle = (keepsLines + tooNarrow) / 2;
      SetWrapWidth(middle);
      (LineCount() == lines ? keepsLines : tooNarrow) = middle;
    }
    _wrapWidth = keepsLines;
    TrySize(_fontSize);
  }

  void Shrink() {
    float fitting = std::min(_style.minSize, _style.size);
    float tooLarge = _style.size;
    for (int step = 0; step < FITTING_STEPS; ++step) {
      const float middle = (fitting + tooLarge) / 2;
      (TrySize(middle) ? fitting : tooLarge) = middle;
    }
    TrySize(fitting);
  }

  float LineStart(int index) const {
    if (_style.align == TextAlign::Center) return -LineWidth(index) / 2;
    const bool flushLeft = (_style.align == TextAlign::Left) != IsRightToLeft();
    return flushLeft ? -_size.x / 2 : _size.x / 2 - LineWidth(index);
  }

  PicturePtr Trace() const {
    // The surface has no bounds, since Cairo leaves out letters that lie far outside one.
    const CairoSurface surface(PangoCairo().cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext owner(PangoCairo().cairo_create(surface.get()));
    cairo_t* context = owner.get();
    const float scale = _fontSize / EM;
    for (int line = 0; line < LineCount(); ++line) {
      const float baseline =
          (0.5f + static_cast<float>(line) * Pitch() + _face.baselineBelowMiddle) * _fontSize;
      PangoCairo().cairo_move_to(context, LineStart(line) / scale, (baseline - _size.y / 2) / scale);
      PangoCairo().pango_cairo_layout_line_path(context, Line(line));
    }
    PangoCairo().cairo_scale(context, 1 / scale, 1 / scale);
    double left = 0, top = 0, right = 0, bottom = 0;
    PangoCairo().cairo_path_extents(context, &left, &top, &right, &bottom);
    if (right <= left) return nullptr;
    const Rect ink{{static_cast<float>(left), static_cast<float>(top)},
                   {static_cast<float>(right), static_cast<float>(bottom)}};

    TextStyle fitted = _style;
    const float shrinkage = _fontSize / std::max(_style.size, 1.0f);
    fitted.outline *= shrinkage;
    fitted.outerOutline *= shrinkage;
    fitted.shadow *= shrinkage;
    return std::make_shared<Lettering>(CairoPath(PangoCairo().cairo_copy_path(context)), ink, fitted,
                                       _thickening * _fontSize);
  }

  PangoCairoOwned<PangoLayout, &PangoCairoLibrary::g_object_unref> _layout;
  const Face& _face;
  const TextStyle& _style;
  Vec2 _box;
  float _wrapWidth = _box.x;
  float _thickening = 0;
  float _fontSize = 0;
  Vec2 _size;
};

std::string KeyOf(const std::string& text, const TextStyle& style, Vec2 box) {
  std::string key;
  const auto append = [&key](const auto&... fields) {
    (key.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
  };
  append(style.font, style.size, style.color, style.align, style.lineSpacing, style.outline,
         style.outlineColor, style.outerOutline, style.outerOutlineColor, style.shadow, style.shadowColor,
         style.wrap, style.fit, style.minSize, box);
  return key + text;
}

}  // namespace

Typesetter::Typesetter()
    : _context(PangoCairo().pango_font_map_create_context(PangoCairo().pango_cairo_font_map_get_default())) {
  const PangoCairoOwned<cairo_font_options_t, &PangoCairoLibrary::cairo_font_options_destroy> options(
      PangoCairo().cairo_font_options_create());
  PangoCairo().cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  PangoCairo().cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  PangoCairo().pango_cairo_context_set_font_options(_context.get(), options.get());
  PangoCairo().pango_context_set_round_glyph_positions(_context.get(), FALSE);
  // The desktop's language must not change which fonts are chosen.
  PangoCairo().pango_context_set_language(_context.get(), PangoCairo().pango_language_from_string("en"));
}

TypesetText Typesetter::Set(const std::string& text, const TextStyle& style, Vec2 box) {
  std::string key = KeyOf(text, style, box);
  if (const auto found = _recent.find(key); found != _recent.end()) return found->second;
  const auto older = _older.find(key);
  TypesetText set = older != _older.end() ? older->second : Block(_context.get(), text, style, box).Set();
  if (_recent.size() >= REMEMBERED_TEXTS) _older = std::exchange(_recent, {});
  _recent.emplace(std::move(key), set);
  return set;
}

}  // namespace bw
