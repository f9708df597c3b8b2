# Third-party libraries. All are system packages; scripts/install-packages lists them.

find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

# SQLite and OpenSSL's ciphers are linked into the programs rather than loaded as they start: each shared
# library costs the start its loading, and every symbol that is looked up later, the GL driver's thousands
# included, searches one more library. The -dev packages that provide the headers also provide these.
find_library(BW_CRYPTO_ARCHIVE libcrypto.a REQUIRED)
add_library(bw_crypto INTERFACE)
target_include_directories(bw_crypto SYSTEM INTERFACE ${OPENSSL_INCLUDE_DIR})
target_link_libraries(bw_crypto INTERFACE ${BW_CRYPTO_ARCHIVE} ${CMAKE_DL_LIBS} Threads::Threads)
find_library(BW_SQLITE_ARCHIVE libsqlite3.a REQUIRED)
add_library(bw_sqlite INTERFACE)
target_include_directories(bw_sqlite SYSTEM INTERFACE ${SQLite3_INCLUDE_DIRS})
target_link_libraries(bw_sqlite INTERFACE ${BW_SQLITE_ARCHIVE} m ${CMAKE_DL_LIBS} Threads::Threads)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# The floor that bench measures the game against is a bare window, and links SDL alone.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# libcurl, SDL_image, librsvg and Pango with Cairo are loaded when first needed, not linked, so that a start
# does not load them and all they need.
pkg_check_modules(SdlImage REQUIRED SDL2_image)
pkg_check_modules(Rsvg REQUIRED librsvg-2.0)
pkg_check_modules(PangoCairo REQUIRED pangocairo)
add_library(bw_loaded_later INTERFACE)
target_include_directories(bw_loaded_later SYSTEM INTERFACE ${CURL_INCLUDE_DIRS} ${SdlImage_INCLUDE_DIRS}
                                                     ${Rsvg_INCLUDE_DIRS} ${PangoCairo_INCLUDE_DIRS})
target_link_libraries(bw_loaded_later INTERFACE ${CMAKE_DL_LIBS})

find_path(BW_ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(bw_asio INTERFACE)
target_include_directories(bw_asio SYSTEM INTERFACE "${BW_ASIO_INCLUDE_DIR}")
target_link_libraries(bw_asio INTERFACE Threads::Threads)
