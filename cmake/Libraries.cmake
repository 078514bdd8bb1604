# Everything comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE glm::glm fmt::fmt)

pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal stb freetype2 sqlite3 libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::SYSTEM nlohmann_json::nlohmann_json Threads::Threads tinygltf Recast Detour DetourCrowd)
