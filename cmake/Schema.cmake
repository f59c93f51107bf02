# lantern_schema(name FOLDER folder ROOT import-root INTO generated-folder [DESCRIPTORS])
# Compiles every .proto below FOLDER. With DESCRIPTORS it also writes each file's descriptor to pb/.
function(lantern_schema name)
    cmake_parse_arguments(schema "DESCRIPTORS" "FOLDER;ROOT;INTO" "" ${ARGN})
    cmake_path(ABSOLUTE_PATH schema_ROOT NORMALIZE)
    cmake_path(ABSOLUTE_PATH schema_INTO BASE_DIRECTORY ${LANTERN_GENERATED} NORMALIZE)
    file(GLOB_RECURSE protos CONFIGURE_DEPENDS RELATIVE ${schema_ROOT} ${schema_FOLDER}/*.proto)
    file(MAKE_DIRECTORY ${schema_INTO} ${LANTERN_CONTENT}/pb)

    foreach(proto ${protos})
        string(REGEX REPLACE "\\.proto$" "" stem ${proto})
        set(outputs ${schema_INTO}/${stem}.pb.cc ${schema_INTO}/${stem}.pb.h)
        list(APPEND sources ${outputs})
        set(flags --cpp_out=${schema_INTO})
        if(schema_DESCRIPTORS)
            list(APPEND flags --descriptor_set_out=${LANTERN_CONTENT}/pb/${stem}.pb)
            list(APPEND outputs ${LANTERN_CONTENT}/pb/${stem}.pb)
        endif()
        add_custom_command(OUTPUT ${outputs}
            COMMAND protobuf::protoc -I${schema_ROOT} -I${PROJECT_SOURCE_DIR}/src/protocol/proto ${flags} ${proto}
            DEPENDS ${schema_ROOT}/${proto}
            COMMENT "Compiling ${proto}")
    endforeach()

    add_library(lantern_${name} STATIC ${sources} ${LANTERN_GENERATED}/lantern_pch.cpp)
    target_link_libraries(lantern_${name} PUBLIC protobuf::libprotobuf)
    target_precompile_headers(lantern_${name} REUSE_FROM lantern_pch)
    if(schema_DESCRIPTORS)
        add_custom_target(lantern_descriptors DEPENDS ${sources})
    endif()
    add_dependencies(lantern_${name} lantern_descriptors)
endfunction()
