# Every decision of the game stays as it was: 50 games of seed 1 under the default
# rules give exactly this transcript. A change that is meant to change the game
# updates the checksum in the same commit and says why.
set(expected c061b9fc741ed21e24fbb992d9b54f6d)
execute_process(
  COMMAND ${SELFPLAY} --games 50 --seed 1 --rules 367 --transcript ${WORKDIR}/pinned.jsonl
  RESULT_VARIABLE result OUTPUT_VARIABLE summary)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "selfplay failed (${result}): ${summary}")
endif()
file(MD5 ${WORKDIR}/pinned.jsonl actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the games differ from the pinned ones: md5 ${actual}, expected ${expected}")
endif()
