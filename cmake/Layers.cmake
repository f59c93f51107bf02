# Layers gather their sources by folder, so a feature adds files and edits no list.

# lantern_layer(name FOLDERS trees... FILES_OF folders... USES public... HIDES private...)
function(lantern_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;FILES_OF;USES;HIDES" ${ARGN})
    list(TRANSFORM layer_FOLDERS APPEND /*.cpp)
    list(TRANSFORM layer_FILES_OF APPEND /*.cpp)
    if(layer_FOLDERS)
        file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${layer_FOLDERS})
    endif()
    if(layer_FILES_OF)
        file(GLOB direct CONFIGURE_DEPENDS ${layer_FILES_OF})
    endif()
    list(FILTER nested EXCLUDE REGEX "/main\\.cpp$")

    add_library(lantern_${name} STATIC ${nested} ${direct} ${LANTERN_GENERATED}/lantern_pch.cpp)
    target_link_libraries(lantern_${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    target_precompile_headers(lantern_${name} REUSE_FROM lantern_pch)
endfunction()

# lantern_program(name SOURCES files... USES libraries...)
function(lantern_program name)
    cmake_parse_arguments(program "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_USES})
    target_precompile_headers(${name} REUSE_FROM lantern_pch)
    add_dependencies(${name} check_includes content)
endfunction()

function(lantern_add_generated layer name text)
    file(CONFIGURE OUTPUT ${LANTERN_GENERATED}/${name}.cpp CONTENT "${text}" @ONLY)
    target_sources(lantern_${layer} PRIVATE ${LANTERN_GENERATED}/${name}.cpp)
endfunction()

# Writes the function AS, which calls add<File>(ARGUMENT&) for every <File>.cpp that ends in SUFFIX.
function(lantern_roster layer)
    cmake_parse_arguments(roster "" "FOLDER;SUFFIX;NAMESPACE;ARGUMENT;AS" "" ${ARGN})
    file(GLOB_RECURSE members CONFIGURE_DEPENDS ${roster_FOLDER}/*${roster_SUFFIX}.cpp)
    foreach(member ${members})
        cmake_path(GET member STEM stem)
        string(APPEND declarations "void add${stem}(${roster_ARGUMENT}&);\n")
        string(APPEND calls "    add${stem}(host);\n")
    endforeach()
    lantern_add_generated(${layer} ${roster_AS} "namespace ${roster_NAMESPACE} {
class ${roster_ARGUMENT};
${declarations}
void ${roster_AS}([[maybe_unused]] ${roster_ARGUMENT}& host) {
${calls}}
}")
endfunction()

# Writes loadAllLookups, which builds every class <Name>LT of the config layer.
function(lantern_lookup_roster layer)
    file(GLOB_RECURSE lookups CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/app/config/*LT.h)
    foreach(lookup ${lookups})
        cmake_path(GET lookup STEM stem)
        string(APPEND includes "#include \"app/config/Tables.h\"\n#include \"${lookup}\"\n")
        string(APPEND calls "    tables.get<${stem}>();\n")
    endforeach()
    lantern_add_generated(${layer} loadAllLookups "${includes}
namespace lantern {
class Tables;
void loadAllLookups([[maybe_unused]] const Tables& tables) {
${calls}}
}")
endfunction()
