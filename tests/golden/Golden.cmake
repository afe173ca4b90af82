# The golden screenshots: one picture per gallery page, named after the page's title in lower
# case with dashes ("Skinned buttons" -> skinned-buttons.png).
#   cmake -DMODE=check -DGALLERY=... -DDIFF=... -DGOLDEN=dir/page.png -DOUT=dir -P Golden.cmake
#       renders the page of that picture and compares it (golden_diff); the actual picture
#       is written to OUT
#   cmake -DMODE=complete -DGALLERY=... -DGOLDEN_DIR=dir -DOUT=dir -P Golden.cmake
#       fails when a page has no golden picture
#   cmake -DMODE=refresh -DGALLERY=... -DGOLDEN_DIR=dir -DOUT=dir [-DPAGE=slug] -P Golden.cmake
#       writes the pictures anew (./dev.sh golden [PAGE])
cmake_minimum_required(VERSION 3.20)


function(page_slug title out)
  string(TOLOWER "${title}" slug)
  string(REGEX REPLACE "[^a-z0-9]+" "-" slug "${slug}")
  string(REGEX REPLACE "^-|-$" "" slug "${slug}")
  set(${out} "${slug}" PARENT_SCOPE)
endfunction()

# The gallery's pages: lists of their indices and slugs.
function(gallery_pages indices slugs)
  file(MAKE_DIRECTORY "${OUT}")
  execute_process(COMMAND "${GALLERY}" --describe --screenshot "${OUT}/describe.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "morvane-gallery --describe failed:\n${out}${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  set(i "")
  set(s "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^page ([0-9]+) (.*)$")
      list(APPEND i "${CMAKE_MATCH_1}")
      page_slug("${CMAKE_MATCH_2}" slug)
      list(APPEND s "${slug}")
    endif()
  endforeach()
  if(NOT s)
    message(FATAL_ERROR "morvane-gallery --describe listed no page:\n${out}")
  endif()
  set(${indices} "${i}" PARENT_SCOPE)
  set(${slugs} "${s}" PARENT_SCOPE)
endfunction()

function(render index file)
  execute_process(COMMAND "${GALLERY}" --screenshot "${file}" --page ${index}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "morvane-gallery --page ${index} failed:\n${out}${err}")
  endif()
endfunction()

gallery_pages(indices slugs)

if(MODE STREQUAL "check")
  get_filename_component(slug "${GOLDEN}" NAME_WE)
  list(FIND slugs "${slug}" at)
  if(at EQUAL -1)
    string(REPLACE ";" ", " names "${slugs}")
    message(FATAL_ERROR "${GOLDEN}: no gallery page is called ${slug} (the pages: ${names}); "
                        "remove the picture or rename it after its page")
  endif()
  list(GET indices ${at} index)
  set(actual "${OUT}/${slug}.png")
  render(${index} "${actual}")
  execute_process(COMMAND "${DIFF}" "${GOLDEN}" "${actual}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "page ${index} (${slug}) differs from ${GOLDEN}; the actual picture is "
                        "${actual}. If the change is meant, write it anew with ./dev.sh golden ${slug}, "
                        "look at it, and commit it.")
  endif()
elseif(MODE STREQUAL "complete")
  set(missing "")
  foreach(slug IN LISTS slugs)
    if(NOT EXISTS "${GOLDEN_DIR}/${slug}.png")
      list(APPEND missing "${GOLDEN_DIR}/${slug}.png")
    endif()
  endforeach()
  if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR "gallery pages without a golden picture:\n  ${missing}\n"
                        "Write them with ./dev.sh golden (or ./dev.sh golden PAGE for one), look at "
                        "them, and commit them.")
  endif()
elseif(MODE STREQUAL "refresh")
  list(LENGTH slugs count)
  math(EXPR last "${count} - 1")
  set(written 0)
  foreach(at RANGE ${last})
    list(GET slugs ${at} slug)
    list(GET indices ${at} index)
    if(PAGE AND NOT PAGE STREQUAL slug)
      continue()
    endif()
    render(${index} "${GOLDEN_DIR}/${slug}.png")
    message("wrote ${GOLDEN_DIR}/${slug}.png")
    math(EXPR written "${written} + 1")
  endforeach()
  if(written EQUAL 0)
    string(REPLACE ";" ", " names "${slugs}")
    message(FATAL_ERROR "no page called ${PAGE} (the pages: ${names})")
  endif()
else()
  message(FATAL_ERROR "MODE must be check, complete or refresh")
endif()
