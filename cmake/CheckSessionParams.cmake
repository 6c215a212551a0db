# Fails when a source puts a session identity value (wid, vid, vidType, vidName, bosId,
# merchantId, merchantLogo) under its parameter name by hand, e.g.
#     params.insert(QStringLiteral("wid"), QNNetworkGlobal::sharedInstance().wid());
# instead of going through QNSessionParams, whose one rule for empty values (left out, never
# sent as "") and whose authority over a caller's values every request and route must share.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckSessionParams.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

set(_fields "(wid|vid|vidType|vidName|bosId|merchantId|merchantLogo)")
# The name as a literal, then (in the same statement) a getter of the same family.
set(_pattern "\"${_fields}\"[^;]*\\.${_fields}\\(\\)")
file(GLOB_RECURSE _files "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
set(_found "")
foreach(_file IN LISTS _files)
  get_filename_component(_name "${_file}" NAME_WE)
  if(_name STREQUAL "QNSessionParams")
    continue()
  endif()
  file(STRINGS "${_file}" _lines REGEX "${_pattern}")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "//.*$" "" _code "${_line}")
    if(_code MATCHES "${_pattern}")
      file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_file}")
      string(STRIP "${_line}" _line)
      string(APPEND _found "  ${_rel}: ${_line}\n")
    endif()
  endforeach()
endforeach()

if(_found)
  message(FATAL_ERROR "Identity parameters set by hand (use QNSessionParams):\n${_found}")
endif()
message(STATUS "Identity parameters go through QNSessionParams")
