# busgame_layer(<target> <folder> [DEPS <layer>...] [PACKAGES <imported target>...]
#               [EXCLUDE <file>...])
#
# One layer: a static library of the .cpp files directly in <folder> (an interface library when
# the folder has only headers). Its headers are included by their path below src/ (or apps/), e.g.
# "platform/engine/Engine.h", through an include root of its own that holds just this folder, so
# a source sees the headers of its own layer and of the layers it links, and nothing else.
function(busgame_layer target folder)
    cmake_parse_arguments(LAYER "" "" "DEPS;PACKAGES;EXCLUDE" ${ARGN})
    set(dir ${CMAKE_SOURCE_DIR}/${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(excluded IN LISTS LAYER_EXCLUDE)
        list(REMOVE_ITEM sources ${dir}/${excluded})
    endforeach()

    string(REGEX REPLACE "^(src|apps)/" "" included_as ${folder})
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${root}/${included_as} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${included_as})
        file(CREATE_LINK ${dir} ${root}/${included_as} SYMBOLIC)
    endif()

    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${LAYER_DEPS} ${LAYER_PACKAGES})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${LAYER_DEPS} ${LAYER_PACKAGES})
    endif()
endfunction()

# A layer whose folder may not exist yet: made when it does.
function(busgame_optional_layer target folder)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder})
        busgame_layer(${target} ${folder} ${ARGN})
    endif()
endfunction()

# The layers that <target> links, directly or through others, as a list in <out>.
function(busgame_layers_below target out)
    set(found "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(links ${current} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(TARGET ${link} AND NOT link IN_LIST found AND NOT link MATCHES "::")
                list(APPEND found ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
