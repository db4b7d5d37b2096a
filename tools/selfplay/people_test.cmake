# People played by chance in any seat: every decision they make is one the game
# takes, beside classic and strong players, and the games end.
foreach(run "classic,random,random;5" "random,strong,random;1" "random,random,classic;3")
  list(GET run 0 seats)
  list(GET run 1 games)
  execute_process(
    COMMAND ${SELFPLAY} --games ${games} --seed 9 --seats ${seats} --strong-samples 4
      --strong-threads 1
    RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "--seats ${seats} failed (${result}): ${summary}${errors}")
  endif()
  if(NOT summary MATCHES "^games ${games}, deals [0-9]+")
    message(FATAL_ERROR "--seats ${seats}: unexpected summary: ${summary}")
  endif()
endforeach()
# Three people at random seldom finish a game; their deals must still all be legal.
execute_process(
  COMMAND ${SELFPLAY} --games 1 --seed 9 --seats random,random,random --max-deals 40
  RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(errors MATCHES "drevik-selfplay:" OR NOT summary MATCHES "deals 40,")
  message(FATAL_ERROR "three random people: ${summary}${errors}")
endif()
