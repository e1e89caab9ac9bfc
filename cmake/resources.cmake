# Everything that the game loads by path is gathered in resources/, beside the programs.
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${RESOURCES}/Veyrhold)

find_file(CHINESE_FONT LXGWWenKai-Regular.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
configure_file(${CHINESE_FONT} ${RESOURCES}/ChineseFont.ttf COPYONLY)

file(GLOB table_sources CONFIGURE_DEPENDS assets/Veyrhold/Configs/*.csv)
add_custom_command(
    OUTPUT tables.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCES}/Veyrhold/Configs
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${table_sources} ${RESOURCES}/Veyrhold/Configs
    COMMAND ${CMAKE_COMMAND} -E touch tables.stamp
    DEPENDS ${table_sources}
    COMMENT "Copying the design tables")
add_custom_target(tables ALL DEPENDS tables.stamp)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
    OUTPUT art.stamp
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/art/bake.py ${RESOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch art.stamp
    DEPENDS ${art_sources}
    COMMENT "Baking pictures and sounds"
    USES_TERMINAL)
add_custom_target(art ALL DEPENDS art.stamp)
