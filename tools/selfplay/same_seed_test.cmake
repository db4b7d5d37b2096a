# Plays 50 games twice with one seed and once with another; the transcripts of
# the same seed must be identical, and every game must end.
foreach(run a b)
  execute_process(
    COMMAND ${SELFPLAY} --games 50 --seed 4242 --transcript ${WORKDIR}/same_seed_${run}.jsonl
    RESULT_VARIABLE result OUTPUT_VARIABLE summary)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "selfplay run ${run} failed (${result}): ${summary}")
  endif()
  if(NOT summary MATCHES "^games 50, deals ([0-9]+), thrown in [0-9]+, seconds")
    message(FATAL_ERROR "unexpected summary: ${summary}")
  endif()
  set(deals ${CMAKE_MATCH_1})
  # One line per deal, each a deal of this seed's games.
  file(STRINGS ${WORKDIR}/same_seed_${run}.jsonl lines)
  list(LENGTH lines count)
  if(NOT count EQUAL deals)
    message(FATAL_ERROR "${count} transcript lines for ${deals} deals")
  endif()
  list(GET lines 0 first)
  if(NOT first MATCHES "^{\"game\":1,\"deal\":1,\"rules\":367,\"golden\":1,\"dealer\":1,\"before\":\\[\\[0,0,0\\],\\[0,0,0\\],\\[0,0,0\\]\\],\"deck\":\\[")
    message(FATAL_ERROR "unexpected first line: ${first}")
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${WORKDIR}/same_seed_a.jsonl ${WORKDIR}/same_seed_b.jsonl
  RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the same seed gave different transcripts")
endif()
execute_process(
  COMMAND ${SELFPLAY} --games 50 --seed 4243 --transcript ${WORKDIR}/same_seed_c.jsonl
  RESULT_VARIABLE result)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${WORKDIR}/same_seed_a.jsonl ${WORKDIR}/same_seed_c.jsonl
  RESULT_VARIABLE differ)
if(NOT result EQUAL 0 OR differ EQUAL 0)
  message(FATAL_ERROR "another seed must give other games")
endif()
