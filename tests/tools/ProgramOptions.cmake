# Every program follows the conventions: --help on stdout with exit 0, --version naming the
# program and the version, and a usage error exiting 2 with the usage on stderr.
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  execute_process(COMMAND "${program}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "usage: ${name}" OR NOT out MATCHES "--version" OR err)
    message(FATAL_ERROR "${name} --help: exit ${rc}\n${out}\n${err}")
  endif()
  execute_process(COMMAND "${program}" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n")
    message(FATAL_ERROR "${name} --version: exit ${rc}: ${out}")
  endif()
  execute_process(COMMAND "${program}" --no-such-option RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: ${name}" OR out)
    message(FATAL_ERROR "${name} --no-such-option: exit ${rc}\n${out}\n${err}")
  endif()
endforeach()

# The gallery asked for a window on a display that cannot be opened says why and exits 1,
# writing no picture.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(GALLERY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DISPLAY=:4711 --unset=WAYLAND_DISPLAY
      --unset=SDL_VIDEODRIVER "${GALLERY}"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "DISPLAY=:4711" OR EXISTS "${WORK}/gallery.png")
    message(FATAL_ERROR "gallery on a display that cannot be opened: exit ${rc}\n${out}\n${err}")
  endif()
endif()

# morvane-form show needs a window: without a display named it says so and exits 1, and on a
# named display that cannot be opened (with SDL built in) it names the display.
foreach(display "" ":4711")
  if(display AND NOT GALLERY)
    continue()  # built without SDL: no display can be named
  elseif(display)
    set(env DISPLAY=${display})
    set(expected "DISPLAY=${display}")
  else()
    set(env --unset=DISPLAY)
    set(expected "no display is named")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} --unset=WAYLAND_DISPLAY
      --unset=SDL_VIDEODRIVER "${FORM}" show "${FORM_FILE}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "morvane-form show with DISPLAY=${display}: exit ${rc}\n${out}\n${err}")
  endif()
endforeach()
