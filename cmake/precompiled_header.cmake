# CMake's own precompiled headers hold the checkout's path, which would keep ccache from sharing anything
# between checkouts. These are built outside the cache, each with a checksum of its preprocessed text that
# ccache reads in its place.

function(zund_precompiled_header name header)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(folders INCLUDE_DIRECTORIES)
  list(TRANSFORM folders PREPEND -I)
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${folders} ${ARGN} -x c++-header)
  set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
  set(wrapper ${PROJECT_BINARY_DIR}/${name}.h)
  file(CONFIGURE OUTPUT ${wrapper} CONTENT "#include \"${header}\"\n")
  add_custom_command(OUTPUT ${pch} DEPFILE ${pch}.d DEPENDS ${wrapper} COMMENT "Precompiling ${header}"
    COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${pch}.d ${wrapper} -o ${pch}
    COMMAND ${compile} -fmacro-prefix-map=${PROJECT_SOURCE_DIR}= -E -P -dD ${wrapper} | sha256sum > ${pch}.sum)
  add_custom_target(${name} DEPENDS ${pch})
  set_target_properties(${name} PROPERTIES PCH_FILE ${pch} PCH_OPTIONS "${ARGN}")
endfunction()

function(zund_use_precompiled_header target name)
  get_target_property(pch ${name} PCH_FILE)
  get_target_property(options ${name} PCH_OPTIONS)
  get_target_property(sources ${target} SOURCES)
  target_compile_options(${target} PRIVATE ${options} "SHELL:-include-pch ${pch}")
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
  add_dependencies(${target} ${name})
endfunction()
