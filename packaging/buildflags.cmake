# Debian's build flags as dpkg-buildflags gives them, with all of the hardening a package can
# ask for (fortified functions, stack protector, relocations read-only and bound at start) and
# the optimisation. Run from the source tree, its file prefix map leaves no path of it in the
# binaries.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(DEBIAN_${kind} UNIX_COMMAND "${flags}")
endforeach()
add_compile_options(${DEBIAN_CPPFLAGS} ${DEBIAN_CXXFLAGS})
add_link_options(${DEBIAN_LDFLAGS})
