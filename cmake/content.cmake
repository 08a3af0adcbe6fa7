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
