# Runs once cpack has made the package, before it copies it out (CPACK_POST_BUILD_SCRIPTS): gives
# the members of the .deb's ar archive (debian-binary, control.tar.gz, data.tar.gz) mode 644, as
# dpkg-deb does. cpack takes their modes from the files it wrote them into, which the umask of
# the one packing masks (664 under umask 002, 600 under 077): two packages of one commit would
# differ by their packers' umasks.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  # The header's mode field: octal, padded with blanks to its 8 bytes.
  set(mode "${deb}.mode")
  file(WRITE "${mode}" "100644  ")
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  file(SIZE "${deb}" size)
  # Each member: a header of 60 bytes (name 16, date 12, owner 6, group 6, mode 8, size 10, end
  # 2), then its data, padded to an even length.
  set(header 8)
  while(header LESS size)
    file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
    string(SUBSTRING "${fields}" 58 2 end)
    string(SUBSTRING "${fields}" 48 10 length)
    string(STRIP "${length}" length)
    if(NOT end STREQUAL "`\n" OR NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${header}")
    endif()
    math(EXPR field "${header} + 40")
    execute_process(COMMAND dd "of=${deb}" bs=1 seek=${field} conv=notrunc status=none
      INPUT_FILE "${mode}" COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${length} + ${length} % 2")
  endwhile()
  file(REMOVE "${mode}")
endforeach()
