file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run("${WORK_DIR}/build/consumer")

# The first example, as a user builds it from the installed package: it answers --help and
# renders its form headless with the installed skins.
set(hello "${WORK_DIR}/hello")
run(${CMAKE_COMMAND} -S "${EXAMPLE_DIR}" -B "${hello}" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build "${hello}")
run("${hello}/hello" --help)
run(${CMAKE_COMMAND} -E env "MORVANE_APPDATA=${prefix}/share/morvane/skins/"
    "${hello}/hello" --screenshot "${hello}/hello.png")
if(NOT EXISTS "${hello}/hello.png")
  message(FATAL_ERROR "hello --screenshot wrote no picture")
endif()
