# Debian's build flags as dpkg-buildflags gives them, with all of the hardening a package can
# ask for (fortified functions, stack protector, relocations read-only and bound at start) and
# the optimisation; a Release build keeps out their debugging information, as its type says.
# Their file prefix map, made for the tree they are run from, is set here for the source tree and
# then the build tree, as arguments of their own that hold whatever blanks the paths do: no path
# of either is left in the binaries, and builds of one commit in two folders are the same.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "-f(file|debug)-prefix-map=[^=]*=\\." "" flags "${flags}")
  separate_arguments(DEBIAN_${kind} UNIX_COMMAND "${flags}")
endforeach()
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  list(REMOVE_ITEM DEBIAN_CXXFLAGS -g)
endif()
add_compile_options(${DEBIAN_CPPFLAGS} ${DEBIAN_CXXFLAGS} "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=."
  "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
add_link_options(${DEBIAN_LDFLAGS})
