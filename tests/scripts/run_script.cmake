# Runs one script of the scripted driver headless, in a fresh data folder, twice, and checks
# that both runs pass and leave the same dump (the same seed and fixed step must give the
# same frames). Called by ctest with GAME, SCRIPT and WORK set.
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  file(MAKE_DIRECTORY ${WORK}/${run}/data)
  execute_process(
    COMMAND ${GAME} --headless --seed 7 --data-dir ${WORK}/${run}/data --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}/${run}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${status}):\n${out}${err}")
  endif()
endforeach()
file(GLOB dumps RELATIVE ${WORK}/a ${WORK}/a/*.json)
foreach(d ${dumps})
  file(READ ${WORK}/a/${d} first)
  file(READ ${WORK}/b/${d} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${d} differs between two runs of ${SCRIPT}")
  endif()
endforeach()
