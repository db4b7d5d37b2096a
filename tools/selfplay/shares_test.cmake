# The shares drevik-selfplay --shares writes for scripts/calibrate: a line for each
# share of a deal seat 0 declared, in the cell its contract and share name, bids
# and contracts both; and no shares without a searching player in seat 0.
set(file ${WORKDIR}/shares_test.txt)
execute_process(
  COMMAND ${SELFPLAY} --games 1 --seed 4 --seats strong,classic,classic --strong-samples 1
    --strong-threads 1 --shares ${file}
  RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "--shares failed (${result}): ${summary}${errors}")
endif()
file(STRINGS ${file} lines)
set(kinds "")
foreach(line IN LISTS lines)
  # kind size place bin share contract made
  if(NOT line MATCHES "^([01]) ([0-2]) ([0-2]) ([0-9]) (0\\.([0-9])[0-9]+|1\\.0+) ([0-9]+) ([01])$")
    message(FATAL_ERROR "not a share's line: '${line}'")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(size ${CMAKE_MATCH_2})
  set(bin ${CMAKE_MATCH_4})
  set(share ${CMAKE_MATCH_5})
  set(tenths ${CMAKE_MATCH_6})
  set(contract ${CMAKE_MATCH_7})
  list(APPEND kinds ${kind})
  if(share MATCHES "^1")
    set(tenths 9)  # a share of 1 is in the last bin
  endif()
  if(contract LESS 120)
    set(want 0)
  elseif(contract LESS 140)
    set(want 1)
  else()
    set(want 2)
  endif()
  if(NOT bin EQUAL tenths OR NOT size EQUAL want OR contract LESS 100)
    message(FATAL_ERROR "a share in the wrong cell: '${line}'")
  endif()
endforeach()
list(REMOVE_DUPLICATES kinds)
list(LENGTH kinds kindCount)
if(NOT kindCount EQUAL 2)
  message(FATAL_ERROR "bids' and contracts' shares wanted, found kinds '${kinds}'")
endif()
execute_process(
  COMMAND ${SELFPLAY} --games 1 --seats classic,classic,classic --shares ${file}
  RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "--shares wants a searching player in seat 0")
  message(FATAL_ERROR "--shares with the classic player in seat 0: ${result} ${errors}")
endif()
