#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace bw {

// Every call of Pango, Cairo and GLib that the game makes, GLib's table of UTF-8 lengths among them.
#define BW_PANGO_CAIRO_CALLS(CALL)               \
  CALL(cairo_append_path)                        \
  CALL(cairo_copy_path)                          \
  CALL(cairo_create)                             \
  CALL(cairo_destroy)                            \
  CALL(cairo_fill)                               \
  CALL(cairo_font_options_create)                \
  CALL(cairo_font_options_destroy)               \
  CALL(cairo_font_options_set_hint_metrics)      \
  CALL(cairo_font_options_set_hint_style)        \
  CALL(cairo_get_source)                         \
  CALL(cairo_image_surface_create_for_data)      \
  CALL(cairo_move_to)                            \
  CALL(cairo_paint)                              \
  CALL(cairo_paint_with_alpha)                   \
  CALL(cairo_path_destroy)                       \
  CALL(cairo_path_extents)                       \
  CALL(cairo_pattern_set_extend)                 \
  CALL(cairo_pop_group_to_source)                \
  CALL(cairo_push_group)                         \
  CALL(cairo_recording_surface_create)           \
  CALL(cairo_restore)                            \
  CALL(cairo_save)                               \
  CALL(cairo_scale)                              \
  CALL(cairo_set_line_join)                      \
  CALL(cairo_set_line_width)                     \
  CALL(cairo_set_source_rgb)                     \
  CALL(cairo_set_source_surface)                 \
  CALL(cairo_set_tolerance)                      \
  CALL(cairo_status_to_string)                   \
  CALL(cairo_stroke_preserve)                    \
  CALL(cairo_surface_destroy)                    \
  CALL(cairo_surface_write_to_png)               \
  CALL(cairo_surface_write_to_png_stream)        \
  CALL(cairo_translate)                          \
  CALL(cairo_version_string)                     \
  CALL(g_error_free)                             \
  CALL(g_free)                                   \
  CALL(g_object_unref)                           \
  CALL(g_unichar_get_script)                     \
  CALL(g_unichar_isalnum)                        \
  CALL(g_unichar_to_utf8)                        \
  CALL(g_utf8_get_char)                          \
  CALL(g_utf8_make_valid)                        \
  CALL(g_utf8_skip)                              \
  CALL(pango_attr_letter_spacing_new)            \
  CALL(pango_attr_list_insert)                   \
  CALL(pango_attr_list_new)                      \
  CALL(pango_attr_list_unref)                    \
  CALL(pango_cairo_context_set_font_options)     \
  CALL(pango_cairo_font_map_get_default)         \
  CALL(pango_cairo_layout_line_path)             \
  CALL(pango_context_set_language)               \
  CALL(pango_context_set_round_glyph_positions)  \
  CALL(pango_font_description_free)              \
  CALL(pango_font_description_from_string)       \
  CALL(pango_font_description_set_absolute_size) \
  CALL(pango_font_map_create_context)            \
  CALL(pango_language_from_string)               \
  CALL(pango_layout_get_line_count)              \
  CALL(pango_layout_get_line_readonly)           \
  CALL(pango_layout_line_get_extents)            \
  CALL(pango_layout_new)                         \
  CALL(pango_layout_set_attributes)              \
  CALL(pango_layout_set_font_description)        \
  CALL(pango_layout_set_text)                    \
  CALL(pango_layout_set_width)                   \
  CALL(pango_layout_set_wrap)

// The calls of Pango, Cairo and GLib, loaded at the first text or painting rather than linked. Linked, they
// and the twenty-odd libraries they need would load before the game's first line runs, and their symbols
// would slow every lookup of the graphics driver, which loads as the game starts; loaded here they load
// beside the game's start and stay out of the driver's lookups. Each member is named as what it holds.
struct PangoCairoLibrary {
#define BW_PANGO_CAIRO_MEMBER(name) decltype(&::name) name = nullptr;
  BW_PANGO_CAIRO_CALLS(BW_PANGO_CAIRO_MEMBER)
#undef BW_PANGO_CAIRO_MEMBER
};

// Loaded once, at the first use. Throws when the library or one of its calls is missing: without them no
// text can be set and no picture painted.
const PangoCairoLibrary& PangoCairo();

// The character after the one at `at`, in UTF-8.
inline const char* NextCharacter(const char* at) {
  // The library holds a pointer to its table of the lengths of UTF-8 sequences, by their first byte.
  return at + (*PangoCairo().g_utf8_skip)[static_cast<unsigned char>(*at)];
}

template <auto Call>
struct PangoCairoRelease {
  void operator()(auto* handle) const { (PangoCairo().*Call)(handle); }
};

// Owns a handle that one of the library's calls releases, such as &PangoCairoLibrary::cairo_destroy.
template <class T, auto Call>
using PangoCairoOwned = std::unique_ptr<T, PangoCairoRelease<Call>>;

}  // namespace bw
