# Runs at install time, after a program's executable was installed stripped: takes out the
# compiler's note too (.comment), as Debian's own strip does.
# Set by the caller: strip_objcopy, strip_bindir, strip_binary.
include(${CMAKE_CURRENT_LIST_DIR}/install_dir.cmake)
install_dir("${strip_bindir}" bindir)
execute_process(
  COMMAND "${strip_objcopy}" --remove-section=.comment "$ENV{DESTDIR}${bindir}/${strip_binary}"
  COMMAND_ERROR_IS_FATAL ANY)
