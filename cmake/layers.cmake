# Sources are found by folder, so a new file needs no entry here.
function(find_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDERS ... [USES ...] [PRIVATELY ...] [PRECOMPILE ...])
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PRIVATELY;PRECOMPILE" ${ARGN})
    find_sources(sources ${layer_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_USES} ${layer_PRIVATELY})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATELY})
    target_precompile_headers(${name} PRIVATE ${layer_PRECOMPILE})
endfunction()

# add_program(NAME FOLDER LIBRARY...): FOLDER's main.cpp, which finds the resources beside itself.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
        add_dependencies(${name} tables)
    endif()
endfunction()

set(STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <set>
    <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)
