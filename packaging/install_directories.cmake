# Runs at install time: lists in the install's manifest, after its files, the directories the
# install created, deepest first, so that `xargs -d '\n' rm -df < install_manifest.txt` leaves the
# machine as it found it; and makes them readable by every user, whatever the umask of the one
# installing. Included at the start of the install with install_directories_begin
# (INSTALL_SCRIPT BINARY_DIR) and at its end with install_directories_end(). As the manifest's
# files, the directories are named where they are installed, DESTDIR left out.
include(${CMAKE_CURRENT_LIST_DIR}/install_dir.cmake)

# install_directories_related(PATH OUT): whether PATH is the install's prefix, lies under it or
# holds it.
function(install_directories_related path out)
  install_dir(. prefix)
  string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
  cmake_path(IS_PREFIX prefix "${path}" NORMALIZE under)
  cmake_path(IS_PREFIX path "${prefix}" NORMALIZE holds)
  if(under OR holds)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# install_directories_note(DIR): DIR (absolute) is about to be written to: those of it and its
# parents that do not exist yet are the install's.
function(install_directories_note dir)
  while(NOT EXISTS "$ENV{DESTDIR}${dir}" AND NOT dir STREQUAL "/")
    set_property(GLOBAL APPEND PROPERTY INSTALL_DIRECTORIES_NEW "${dir}")
    cmake_path(GET dir PARENT_PATH dir)
  endwhile()
endfunction()

# The destinations of every install rule, read from the install scripts, are noted before any
# file is installed; so are the directories that an earlier install from this build created and
# this one finds again, which it installs into.
function(install_directories_begin script binary_dir)
  set(scripts "${script}")
  while(scripts)
    list(POP_FRONT scripts script)
    file(STRINGS "${script}" lines REGEX "DESTINATION \"|/cmake_install\\.cmake\"\\)")
    foreach(line IN LISTS lines)
      if(line MATCHES "include\\(\"([^\"]+/cmake_install\\.cmake)\"\\)")
        list(APPEND scripts "${CMAKE_MATCH_1}")
      elseif(line MATCHES "DESTINATION \"([^\"]+)\"")
        string(CONFIGURE "${CMAKE_MATCH_1}" destination)
        install_dir("${destination}" destination)
        install_directories_note("${destination}")
      endif()
    endforeach()
  endwhile()
  if(EXISTS "${binary_dir}/install_manifest.txt")
    file(STRINGS "${binary_dir}/install_manifest.txt" earlier)
    foreach(path IN LISTS earlier)
      install_directories_related("${path}" related)
      if(related AND IS_DIRECTORY "$ENV{DESTDIR}${path}")
        set_property(GLOBAL APPEND PROPERTY INSTALL_DIRECTORIES_NEW "${path}")
      endif()
    endforeach()
  endif()
endfunction()

function(install_directories_end)
  get_property(directories GLOBAL PROPERTY INSTALL_DIRECTORIES_NEW)
  list(REMOVE_DUPLICATES directories)
  # A directory sorts after its parent: reversed, the deepest come first.
  list(SORT directories)
  list(REVERSE directories)
  foreach(directory IN LISTS directories)
    if(IS_DIRECTORY "$ENV{DESTDIR}${directory}")
      file(CHMOD "$ENV{DESTDIR}${directory}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${directory}")
    endif()
  endforeach()
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
