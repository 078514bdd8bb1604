# Warnings, and the tools that keep rebuilds quick when they are installed.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Fused multiply-adds would make one seed play differently from one processor to the next.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_NOHASHDIR=1 ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Library headers only: a change to one of ours then rebuilds just its users.
set(precompiled_headers
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
