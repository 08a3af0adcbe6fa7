find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 egl freetype2 openal fmt libcurl openssl sqlite3)
pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Every file is compiled with the same paths, so that any of them can use a precompiled header.
include_directories(SYSTEM ${LIBRARIES_INCLUDE_DIRS})
add_library(zund_dependencies INTERFACE)
target_link_libraries(zund_dependencies INTERFACE ${LIBRARIES_LINK_LIBRARIES})
