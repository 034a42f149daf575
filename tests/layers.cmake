# Checks the layering rules no compiler error would catch:
#  - a layer includes only its own headers and those of the layers it may use;
#  - outside platform/, only the seam (services.h, servicetypes.h,
#    systemservices.h) is used;
#  - core/ includes no QtWidgets header;
#  - the wake helper (platform/wake/) includes its own headers and the
#    system's only, never Qt's nor another layer's: it links libc alone;
#  - no code, script or document keeps a form designer's default control
#    names.
# Run as: cmake -DSOURCE_DIR=<repo> -DWIDGETS_DIR=<QtWidgets headers> -P layers.cmake

cmake_minimum_required(VERSION 3.25)

set(allowed_core core)
set(allowed_platform platform core)
set(allowed_widgets widgets core)
set(allowed_window window widgets platform core)
set(allowed_app app window platform core)
set(seam services.h servicetypes.h systemservices.h)

set(failures "")
foreach(layer core platform widgets window app)
  file(GLOB owned RELATIVE ${SOURCE_DIR}/${layer} ${SOURCE_DIR}/${layer}/*.h)
  set(headers_${layer} ${owned})
endforeach()

foreach(layer core platform widgets window app)
  file(GLOB sources ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^#include")
    foreach(line ${includes})
      if(line MATCHES "^#include \"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(found "")
        foreach(other ${allowed_${layer}})
          if(header IN_LIST headers_${other})
            set(found ${other})
          endif()
        endforeach()
        if(found STREQUAL "")
          list(APPEND failures "${source}: includes \"${header}\", which is no header of ${allowed_${layer}}")
        elseif(found STREQUAL "platform" AND NOT layer STREQUAL "platform" AND NOT header IN_LIST seam)
          list(APPEND failures "${source}: reaches past the platform's seam to \"${header}\"")
        endif()
      elseif(layer STREQUAL "core" AND line MATCHES "^#include <(QtWidgets/)?([A-Za-z]+)>")
        if(CMAKE_MATCH_1 OR (WIDGETS_DIR AND EXISTS ${WIDGETS_DIR}/${CMAKE_MATCH_2}))
          list(APPEND failures "${source}: core/ includes the widget header <${CMAKE_MATCH_2}>")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

file(GLOB wake_headers RELATIVE ${SOURCE_DIR}/platform/wake ${SOURCE_DIR}/platform/wake/*.h)
file(GLOB wake_sources ${SOURCE_DIR}/platform/wake/*.cpp ${SOURCE_DIR}/platform/wake/*.h)
foreach(source ${wake_sources})
  file(STRINGS ${source} includes REGEX "^#include")
  foreach(line ${includes})
    if(line MATCHES "^#include \"([^\"]+)\"" AND NOT CMAKE_MATCH_1 IN_LIST wake_headers)
      list(APPEND failures "${source}: the wake helper includes \"${CMAKE_MATCH_1}\", no header of its own")
    elseif(line MATCHES "^#include <(Q[A-Za-z/]*)>")
      list(APPEND failures "${source}: the wake helper includes the Qt header <${CMAKE_MATCH_1}>")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE code ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.py
  ${SOURCE_DIR}/*.sh ${SOURCE_DIR}/*.md ${SOURCE_DIR}/*.txt ${SOURCE_DIR}/*.cmake)
foreach(source ${code})
  if(source MATCHES "/build[^/]*/" OR source MATCHES "/bench-results/" OR
     source STREQUAL CMAKE_CURRENT_LIST_FILE)
    continue()
  endif()
  file(STRINGS ${source} designer REGEX
    "(^|[^A-Za-z0-9_])(Button[0-9]+|Label[0-9]+|Edit[0-9]+|DateTimePicker[0-9]+|Panel[0-9]+|ValueListEditor1|Image[0-9]+)([^A-Za-z0-9_]|$)")
  if(designer)
    list(APPEND failures "${source}: a form designer's control name: ${designer}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layers: every include where it belongs")
