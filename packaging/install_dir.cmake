# Runs at install time. install_dir(DIR OUT): where DIR (absolute, or under the prefix) lies for
# this install; a relative --prefix is taken from the working directory, as the install of files
# takes it.
function(install_dir dir out)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()
