# Runs the tool for one deal on an X server of its own and checks that it reports
# every line; the figures themselves depend on the machine and are not checked.
unset(ENV{QT_QPA_PLATFORM})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${TOOL} --deals 1
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tool failed (${result}):\n${report}${errors}")
endif()
foreach(line
    "deals 1, seed 1, the human passes, usual opponents; declared by the human [0-9]+, by a computer [0-9]+"
    "pings [1-9][0-9]*, every 20 ms, answered [0-9]+"
    "longest without handling events: [0-9]+ ms"
    "  between deals: [0-9]+ ms \\([0-9]+ pings\\)"
    "  bidding: [0-9]+ ms \\([0-9]+ pings\\)"
    "  prikup pause: [0-9]+ ms \\([0-9]+ pings\\)"
    "  pass: [0-9]+ ms \\([0-9]+ pings\\)"
    "  tricks: [0-9]+ ms \\([0-9]+ pings\\)"
    "  score sheet: [0-9]+ ms \\([0-9]+ pings\\)")
  if(NOT report MATCHES "(^|\n)${line}\n")
    message(FATAL_ERROR "no line \"${line}\" in:\n${report}")
  endif()
endforeach()
