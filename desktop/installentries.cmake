# Run by `cmake --install` (and cpack): writes each desktop entry with Exec
# naming the installed executable by its full path, so the menu and the
# autostart entry start it whether or not its folder is on the PATH.
# Set before: TAVELIN_APP_ID, TAVELIN_BINDIR, TAVELIN_STAGE, and
# TAVELIN_ENTRIES, a list of "template|destination relative to the prefix".

if(IS_ABSOLUTE "${TAVELIN_BINDIR}")
  set(exec "${TAVELIN_BINDIR}/tavelin")
else()
  set(exec "${CMAKE_INSTALL_PREFIX}/${TAVELIN_BINDIR}/tavelin")
endif()
# The desktop entry's own quoting, for a prefix with a space or another
# reserved character in it; then the escaping of the file's strings.
if(exec MATCHES "[^-A-Za-z0-9/._+]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" TAVELIN_EXEC "${exec}")

foreach(entry ${TAVELIN_ENTRIES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 template)
  list(GET parts 1 destination)
  get_filename_component(name "${template}" NAME_WLE)
  configure_file("${template}" "${TAVELIN_STAGE}/${name}" @ONLY)
  file(INSTALL "${TAVELIN_STAGE}/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}")
endforeach()
