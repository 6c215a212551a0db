# Fails when a view or controller source spells a colour as a "#RRGGBB" (or "#AARRGGBB",
# "#RGB") literal: colours belong in the modules' style headers and the colour map, where one
# change reaches every page. Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckColourLiterals.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE _files "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
set(_found "")
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_file}")
  if(NOT _rel MATCHES "(^|/)(View|Controller)/")
    continue()
  endif()
  # A hash followed by 3, 6 or 8 hex digits and no further word character. Longer runs and
  # object-name selectors ("#bottomView") do not match.
  file(STRINGS "${_file}" _lines REGEX "#([0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]|[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]([0-9A-Fa-f][0-9A-Fa-f])?)([^0-9A-Za-z_]|$)")
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    string(APPEND _found "  ${_rel}: ${_line}\n")
  endforeach()
endforeach()

if(_found)
  message(FATAL_ERROR "Colour literals in views and controllers (use the module's style header or a colour-map id):\n${_found}")
endif()
message(STATUS "No colour literals in View/ and Controller/ folders")
