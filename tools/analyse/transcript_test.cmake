# A game of self-play, the human's seat by chance and a strong left player, is
# analysed deal by deal: every deal is played again from its transcript line (a
# deal the game would now play otherwise is "not analysed"), and a damaged line
# is refused with its reason.
execute_process(
  COMMAND ${SELFPLAY} --games 1 --seed 77 --seats random,strong,classic --strong-samples 6
          --transcript ${WORKDIR}/analyse_game.jsonl
  RESULT_VARIABLE result OUTPUT_VARIABLE summary)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "selfplay failed (${result}): ${summary}")
endif()
execute_process(
  COMMAND ${ANALYSE} --seats random,strong,classic --strong-samples 6 --fair ${WORKDIR}/analyse_game.jsonl
  RESULT_VARIABLE result OUTPUT_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "drevik-analyse failed (${result}): ${report}")
endif()
if(NOT report MATCHES "\ndeals ([0-9]+), analysed ([0-9]+), thrown in ([0-9]+), not analysed 0\n")
  message(FATAL_ERROR "unexpected totals: ${report}")
endif()
if(NOT report MATCHES "game 1 deal 1: [a-z]+ declares [0-9]+ \\(bid [0-9]+\\), best play makes")
  message(FATAL_ERROR "no first deal: ${report}")
endif()
if(NOT report MATCHES "\nhuman: decisions [1-9][0-9]*, gave up [0-9]+")
  message(FATAL_ERROR "no human's totals: ${report}")
endif()

# The same transcript with the wrong players: the strong seat's cards differ.
execute_process(
  COMMAND ${ANALYSE} --quiet --strong-samples 6 ${WORKDIR}/analyse_game.jsonl
  RESULT_VARIABLE result OUTPUT_VARIABLE report)
if(result EQUAL 0 OR NOT report MATCHES "not analysed: decision [0-9]+ differs")
  message(FATAL_ERROR "the wrong players were not noticed (${result}): ${report}")
endif()

file(WRITE ${WORKDIR}/analyse_damaged.jsonl "{\"game\":1,\"deal\":1,\"rules\":367\n")
execute_process(
  COMMAND ${ANALYSE} ${WORKDIR}/analyse_damaged.jsonl
  RESULT_VARIABLE result OUTPUT_VARIABLE report)
if(result EQUAL 0 OR NOT report MATCHES "analyse_damaged.jsonl:1: not a transcript line")
  message(FATAL_ERROR "a damaged line was not refused (${result}): ${report}")
endif()
