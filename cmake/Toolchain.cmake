# Compiler, linker and cache settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The programs find their content at ../content from their own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(LANTERN_CONTENT ${PROJECT_BINARY_DIR}/content)
set(LANTERN_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(LANTERN_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that sees Debian's python3-* packages")

# Designated initialisers leave out the members that have a default, which -Wextra would call an error.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # The standard library's own stable_sort uses a deprecated function, and ccache needs undated headers.
    add_compile_options(-Wno-deprecated-declarations "SHELL:-Xclang -fno-pch-timestamp")
endif()
# Amounts are checked where they are added, so a sum of absurd numbers is refused or held at the limit. What a
# check may have missed still wraps in the builds that play, and is caught by the sanitizers, which leave it undefined.
option(LANTERN_CATCH_OVERFLOW "Leave signed overflow undefined, for the sanitizers to catch" OFF)
if(LANTERN_CATCH_OVERFLOW)
    add_compile_definitions(LANTERN_CATCH_OVERFLOW=1)
else()
    add_compile_options(-fwrapv)
endif()
add_compile_definitions(FMT_SHARED)
# Each test program holds the whole game, and its debug lines would take a hundred megabytes uncompressed.
add_link_options(-fuse-ld=mold -pthread -Wl,--compress-debug-sections=zlib)
include_directories(src . ${LANTERN_GENERATED} ${LANTERN_GENERATED}/protocol/proto)

# Thin archives: a changed file does not copy its whole layer again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# Relative paths let every checkout on a machine share one cache.
find_program(LANTERN_CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${LANTERN_CCACHE})

set(LANTERN_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <vector>
    <fmt/core.h>
    <google/protobuf/extension_set.h> <google/protobuf/generated_enum_reflection.h>
    <google/protobuf/generated_message_util.h> <google/protobuf/io/coded_stream.h>
    <google/protobuf/message.h> <google/protobuf/repeated_field.h> <google/protobuf/unknown_field_set.h>)

# Makes a target that holds a precompiled header for others to reuse.
function(lantern_precompile name)
    file(CONFIGURE OUTPUT ${LANTERN_GENERATED}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${LANTERN_GENERATED}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

lantern_precompile(lantern_pch ${LANTERN_COMMON_HEADERS})
