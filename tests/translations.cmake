# Checks that the committed translations are whole: lupdate run on a scratch
# copy of each translations/tavelin_<language>.ts finds no text added to or
# gone from the sources since, and no file holds an unfinished or a vanished
# message. Run as:
#   cmake -DLUPDATE=<lupdate> -DSCRATCH=<folder> -DINPUTS=<file listing the
#         options, include folders and sources> -DTS_FILES=<a;b> -P translations.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(STRINGS "${INPUTS}" arguments)
set(copies "")
foreach(ts ${TS_FILES})
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${SCRATCH}/${name}")
  list(APPEND copies "${SCRATCH}/${name}")
endforeach()

execute_process(COMMAND "${LUPDATE}" ${arguments} -ts ${copies}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()

set(failures "")
foreach(ts ${TS_FILES})
  get_filename_component(name "${ts}" NAME)
  file(READ "${ts}" committed)
  file(READ "${SCRATCH}/${name}" updated)
  if(NOT committed STREQUAL updated)
    list(APPEND failures "${name} is behind the sources (cmake --build <build> --target update_translations, then translate what is new)")
  endif()
  foreach(state unfinished vanished obsolete)
    string(FIND "${committed}" "type=\"${state}\"" at)
    if(NOT at EQUAL -1)
      list(APPEND failures "${name} has an ${state} message")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" shown)
  message(FATAL_ERROR "${shown}\nlupdate said:\n${output}")
endif()
message(STATUS "translations up to date: ${TS_FILES}")
