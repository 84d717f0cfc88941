# Runs `quenlode-stage build` on one stage file with a few seeds and checks every board it prints.
#   cmake -DTOOL=... -DCHECK=... -DSTAGE=... -DWORK=... -P build_check.cmake
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${STAGE} NAME)
# Different seeds deal different pictures; the layout and the cover state must hold for each.
foreach(seed 1 2 3)
  set(out ${WORK}/${name}.seed${seed}.json)
  execute_process(COMMAND ${TOOL} build ${STAGE} --seed ${seed} OUTPUT_FILE ${out} RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "quenlode-stage build ${STAGE} --seed ${seed} failed (${built})")
  endif()
  execute_process(COMMAND ${CHECK} ${STAGE} ${out} RESULT_VARIABLE checked)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the board of ${STAGE} with seed ${seed} fails its checks (${out})")
  endif()
endforeach()
