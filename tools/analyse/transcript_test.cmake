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

# A game in progress as the saved games file keeps it: its deal so far, six tricks in.
file(WRITE ${WORKDIR}/analyse_saved.sav "drevik-sav 1\nTester drevik4 hands=QD,AD|10D,9D|JD,10C prikup=- played=KH0,AH1,9H2,9S1,KS2,AS0,JC0,QC1,KC2,10H2,QH0,JH1,10S2,KD0,JS1,9C2,AC0,QS1 desk=- last=9C2,AC0,QS1@0 deck=QS,10H,AC,QH,KH,KD,JC,AH,QC,10D,JH,9D,9S,JS,KC,10C,KS,JD,10S,9C,9H,QD,AD,AS dealer=1 declarer=0 bid=105 trump=- marriage=0 turn=0 trick=7 passed=0 golden=1 points=29,15,40 voids=SH|SCH|SH scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card offer=0 auction=2/4/1 led=- chance=9324b41cf569e9e3 log=bid:1:0:100:-,bid:2:0:0:-,bid:0:0:105:-,bid:1:0:0:-,declarer:0:0:105:-,prikup:0:0:0:QD+AD+AS,passed:1:0:0:QS,passed:2:0:0:10H,contract:0:0:105:-,trick:1:0:15:KH+AH+9H,trick:0:1:15:9S+KS+AS,trick:2:0:9:JC+QC+KC,trick:2:2:15:10H+QH+JH,trick:2:2:16:10S+KD+JS,trick:0:2:14:9C+AC+QS players=rules,rules,rules shown=QD,AD,AS given=QS1,10H2 married=0,0,0\n")
execute_process(
  COMMAND ${ANALYSE} ${WORKDIR}/analyse_saved.sav
  RESULT_VARIABLE result OUTPUT_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report MATCHES "analyse_saved.sav:2: human declares 105"
   OR NOT report MATCHES "trick 6 card 3")
  message(FATAL_ERROR "the saved game's deal was not analysed (${result}): ${report}")
endif()
