# Runs lupdate over the sources into a copy of the translation file and fails when that
# changes it: every text the sources mark is in the file, and nothing else is.
# cmake -DLUPDATE=... -DTS_FILE=... -DCOPY=... -DSOURCES_FILE=... -DINCLUDE=... -DOPTIONS=... -P this
# INCLUDE is where the sources' includes are found: lupdate names a class's texts after its
# namespace, which it learns from the class's header.
file(STRINGS "${SOURCES_FILE}" sources)
configure_file("${TS_FILE}" "${COPY}" COPYONLY)
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} -no-obsolete -I "${INCLUDE}" ${sources} -ts "${COPY}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ "${TS_FILE}" before)
file(READ "${COPY}" after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "lupdate changes ${TS_FILE}: run `cmake --build <build dir> --target "
    "update_translations` and translate the new texts.\n${output}")
endif()
