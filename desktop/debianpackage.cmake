# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the package's tree once the
# install is staged there: does to it what debhelper does to a Debian
# package's tree, so that the package meets Debian's policy.
#   - share/doc/<package>/copyright, machine-readable, in place of the
#     LICENSE file: /usr/share/common-licenses/GPL-3 holds that text;
#   - share/doc/<package>/changelog.Debian.gz for the package's version;
#   - share/lintian/overrides/<package> for lintian's tags that do not apply;
#   - manual pages compressed;
#   - ELF files without the compiler's .comment and .note sections.
# Everything compressed with gzip -9n: no name, no time, the same bytes from
# every build.
# Set in desktop/CMakeLists.txt: CPACK_TAVELIN_DEBIAN_DIR (the templates),
# CPACK_TAVELIN_RELEASE_DATE (YYYY-MM-DD) and CPACK_TAVELIN_STRIP.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")

function(gzip_best file)
  execute_process(COMMAND gzip -9nf -- "${file}" RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${file}: ${error}")
  endif()
endfunction()

set(TAVELIN_DEBIAN_VERSION "${CPACK_PACKAGE_VERSION}")
if(CPACK_DEBIAN_PACKAGE_RELEASE)
  string(APPEND TAVELIN_DEBIAN_VERSION "-${CPACK_DEBIAN_PACKAGE_RELEASE}")
endif()
# The changelog's date in the form Debian wants (RFC 5322), from the release
# date, at midnight UTC.
execute_process(COMMAND date -u -R -d "${CPACK_TAVELIN_RELEASE_DATE} 00:00:00 UTC"
  OUTPUT_VARIABLE TAVELIN_DEBIAN_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "date of ${CPACK_TAVELIN_RELEASE_DATE}: ${error}")
endif()

file(REMOVE "${doc}/LICENSE")
set(mode FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
configure_file("${CPACK_TAVELIN_DEBIAN_DIR}/copyright.in" "${doc}/copyright" @ONLY ${mode})
configure_file("${CPACK_TAVELIN_DEBIAN_DIR}/changelog.in" "${doc}/changelog.Debian" @ONLY ${mode})
gzip_best("${doc}/changelog.Debian")
configure_file("${CPACK_TAVELIN_DEBIAN_DIR}/lintian-overrides"
  "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}" COPYONLY ${mode})

file(GLOB_RECURSE pages "${root}/share/man/*")
foreach(page ${pages})
  if(NOT page MATCHES "\\.gz$")
    gzip_best("${page}")
  endif()
endforeach()

file(GLOB_RECURSE programs "${root}/bin/*" "${root}/libexec/*")
foreach(program ${programs})
  file(READ "${program}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_TAVELIN_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
      RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "strip ${program}: ${error}")
    endif()
  endif()
endforeach()
