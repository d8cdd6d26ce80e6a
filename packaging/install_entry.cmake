# Runs at install time: writes a program's menu entry with Exec naming the program where it is
# being installed, which only the install knows (cmake --install --prefix, DESTDIR, CPack).
# Set by the caller: entry_template, entry_file, entry_binary, entry_bindir, entry_datadir.
include(${CMAKE_CURRENT_LIST_DIR}/install_dir.cmake)
install_dir("${entry_bindir}" bindir)
install_dir("${entry_datadir}" datadir)

set(exec "${bindir}/${entry_binary}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
  # Quoted as desktop entries want it: \ " ` $ escaped inside the quotes, then each \ once more
  # since the key's value is a string.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${entry_template}" entry)
string(REPLACE "@EXEC@" "${exec}" entry "${entry}")
set(entry_path "$ENV{DESTDIR}${datadir}/applications/${entry_file}")
# The directory may be the install's own (packaging/install_directories.cmake).
if(COMMAND install_directories_note)
  install_directories_note("${datadir}/applications")
endif()
message(STATUS "Installing: ${entry_path}")
file(WRITE "${entry_path}" "${entry}")
# Readable by every user, whatever the umask of the one installing.
file(CHMOD "${entry_path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Named in the manifest where it is installed, as the install names every file.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${datadir}/applications/${entry_file}")
