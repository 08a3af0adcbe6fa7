# The game finds its content at ../share/zund from its executable, in the build folder as when installed:
# content/ is what is authored and generated/ what the build makes.
set(ZUND_SHARE ${PROJECT_BINARY_DIR}/share/zund)
set(ZUND_GENERATED ${ZUND_SHARE}/generated)
file(MAKE_DIRECTORY ${ZUND_GENERATED}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${ZUND_SHARE}/content SYMBOLIC)

find_file(ZUND_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${ZUND_FONT} ${ZUND_GENERATED}/fonts/ COPYONLY)

# Every executable depends on this target; content builders add themselves to it.
add_custom_target(zund_content)

install(DIRECTORY content ${ZUND_GENERATED} DESTINATION share/zund)

# Each recipe file is rendered to generated/sounds/ when it, the instruments or the synthesiser change.
add_executable(zund_sounds tools/sounds/main.cpp tools/sounds/recipe.cpp tools/sounds/synthesiser.cpp)
set_source_files_properties(tools/sounds/main.cpp tools/sounds/synthesiser.cpp PROPERTIES COMPILE_OPTIONS -O2)
set(instruments ${PROJECT_SOURCE_DIR}/content/sounds/instruments.json)
file(GLOB recipes CONFIGURE_DEPENDS content/sounds/*.json)
list(REMOVE_ITEM recipes ${instruments})
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/sounds_${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND zund_sounds ${recipe} ${instruments} ${ZUND_GENERATED}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS zund_sounds ${recipe} ${instruments}
    COMMENT "Rendering sounds/${name}.json")
  target_sources(zund_content PRIVATE ${stamp})
endforeach()

# The campaign's tables are derived from content/campaign/ into generated/tables/.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
file(GLOB campaign CONFIGURE_DEPENDS content/campaign/*.json tools/campaign/*.py)
add_custom_command(OUTPUT ${ZUND_GENERATED}/tables/expeditions.json
  COMMAND ${PYTHON} -B tools/campaign/generate.py content/campaign ${ZUND_GENERATED}/tables
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS ${campaign}
  COMMENT "Deriving the campaign's tables")
target_sources(zund_content PRIVATE ${ZUND_GENERATED}/tables/expeditions.json)

# So are the tutorials' stage panels, triggers and lists, from their script.
set(tutorial_list ${ZUND_GENERATED}/lists/tutorials/definitions/script.json)
add_custom_command(OUTPUT ${tutorial_list}
  COMMAND ${PYTHON} -B tools/campaign/tutorials.py content/campaign/tutorials.json ${ZUND_GENERATED}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS content/campaign/tutorials.json tools/campaign/tutorials.py
  COMMENT "Staging the tutorials")
target_sources(zund_content PRIVATE ${tutorial_list})
