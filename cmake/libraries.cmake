# Third-party libraries. All are system packages; scripts/install-packages lists them.

find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer pangocairo)
# The floor that bench measures the game against is a bare window, and links SDL alone.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# libcurl, SDL_image and librsvg are loaded when first needed, not linked, so that a start does not load them
# and all they need.
pkg_check_modules(SdlImage REQUIRED SDL2_image)
pkg_check_modules(Rsvg REQUIRED librsvg-2.0)
add_library(bw_loaded_later INTERFACE)
target_include_directories(bw_loaded_later SYSTEM INTERFACE ${CURL_INCLUDE_DIRS} ${SdlImage_INCLUDE_DIRS}
                                                     ${Rsvg_INCLUDE_DIRS})
target_link_libraries(bw_loaded_later INTERFACE ${CMAKE_DL_LIBS})

find_path(BW_ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(bw_asio INTERFACE)
target_include_directories(bw_asio SYSTEM INTERFACE "${BW_ASIO_INCLUDE_DIR}")
target_link_libraries(bw_asio INTERFACE Threads::Threads)
