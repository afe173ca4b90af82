# The golden screenshots: one picture per gallery page, of the page's body (the header, the
# tabs and the status line are left out: the tabs change whenever a page is added). Each is
# named after the page's title in lower case with dashes ("Skinned buttons" ->
# skinned-buttons.png).
#   cmake -DMODE=check -DGOLDEN=dir/page.png ... -P Golden.cmake
#       renders the page of that picture and compares it; the actual picture goes to OUT
#   cmake -DMODE=complete -DGOLDEN_DIR=dir ... -P Golden.cmake
#       fails when a page has no golden picture
#   cmake -DMODE=refresh -DGOLDEN_DIR=dir [-DPAGE=name] ... -P Golden.cmake
#       writes the pictures anew (./dev.sh golden [PAGE])
# Every mode takes -DGALLERY=morvane-gallery -DPICTURE=golden_picture -DOUT=scratch-folder.
cmake_minimum_required(VERSION 3.20)

function(page_slug title out)
  string(TOLOWER "${title}" slug)
  string(REGEX REPLACE "[^a-z0-9]+" "-" slug "${slug}")
  string(REGEX REPLACE "^-|-$" "" slug "${slug}")
  set(${out} "${slug}" PARENT_SCOPE)
endfunction()

# Runs the gallery headless on page INDEX: sets pages_<index/slug> (the gallery's pages) and
# body (X;Y;W;H of the page's body), and writes the window's picture to OUT/window.png.
macro(describe index)
  file(MAKE_DIRECTORY "${OUT}")
  execute_process(COMMAND "${GALLERY}" --describe --page ${index} --screenshot "${OUT}/window.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "morvane-gallery --describe --page ${index} failed:\n${out}${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  set(pages_index "")
  set(pages_slug "")
  set(body "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^page ([0-9]+) (.*)$")
      list(APPEND pages_index "${CMAKE_MATCH_1}")
      page_slug("${CMAKE_MATCH_2}" slug)
      list(APPEND pages_slug "${slug}")
    elseif(line MATCHES "^body ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
      set(body ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    endif()
  endforeach()
  if(NOT pages_slug OR NOT body)
    message(FATAL_ERROR "morvane-gallery --describe listed no pages or no body:\n${out}")
  endif()
endmacro()

# Writes the body of page INDEX to FILE.
function(render index file)
  describe(${index})
  execute_process(COMMAND "${PICTURE}" crop "${OUT}/window.png" ${body} "${file}"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "golden_picture crop failed: ${err}")
  endif()
endfunction()

describe(0)
string(REPLACE ";" ", " page_names "${pages_slug}")

if(MODE STREQUAL "check")
  get_filename_component(slug "${GOLDEN}" NAME_WE)
  list(FIND pages_slug "${slug}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${GOLDEN}: no gallery page is called ${slug} (the pages: "
                        "${page_names}); remove the picture or name it after its page")
  endif()
  list(GET pages_index ${at} index)
  set(actual "${OUT}/${slug}.png")
  render(${index} "${actual}")
  execute_process(COMMAND "${PICTURE}" compare "${GOLDEN}" "${actual}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "page ${index} (${slug}) differs from ${GOLDEN}; the actual picture is "
                        "${actual}. If the change is meant, write it anew with "
                        "./dev.sh golden ${slug}, look at it, and commit it.")
  endif()
elseif(MODE STREQUAL "complete")
  set(missing "")
  foreach(slug IN LISTS pages_slug)
    if(NOT EXISTS "${GOLDEN_DIR}/${slug}.png")
      list(APPEND missing "${GOLDEN_DIR}/${slug}.png")
    endif()
  endforeach()
  if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR "gallery pages without a golden picture:\n  ${missing}\n"
                        "Write them with ./dev.sh golden (or ./dev.sh golden PAGE for one), "
                        "look at them, and commit them.")
  endif()
elseif(MODE STREQUAL "refresh")
  set(written 0)
  foreach(index slug IN ZIP_LISTS pages_index pages_slug)
    if(PAGE AND NOT PAGE STREQUAL slug)
      continue()
    endif()
    render(${index} "${GOLDEN_DIR}/${slug}.png")
    message("wrote ${GOLDEN_DIR}/${slug}.png")
    math(EXPR written "${written} + 1")
  endforeach()
  if(written EQUAL 0)
    message(FATAL_ERROR "no page called ${PAGE} (the pages: ${page_names})")
  endif()
else()
  message(FATAL_ERROR "MODE must be check, complete or refresh")
endif()
