# Fails when a source spells a persisted key (a name QNPersistedKeys.h declares) as a string
# literal instead of using the header's constant: a key written by one file and read by another
# must match to the letter, so it is spelled once. Comments may name keys.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckPersistedKeys.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/QnScanCode.cmake")

file(GLOB_RECURSE _headers "${QN_SOURCE_DIR}/*/QNPersistedKeys.h")
if(NOT _headers)
  message(FATAL_ERROR "QNPersistedKeys.h not found under ${QN_SOURCE_DIR}")
endif()
list(GET _headers 0 _keys_header)
file(STRINGS "${_keys_header}" _declarations REGEX "constexpr[^=]*=[ \t]*\"[^\"]+\"")
set(_keys "")
foreach(_line IN LISTS _declarations)
  string(REGEX MATCH "=[ \t]*\"([^\"]+)\"" _m "${_line}")
  list(APPEND _keys "${CMAKE_MATCH_1}")
endforeach()
if(NOT _keys)
  message(FATAL_ERROR "No keys read from ${_keys_header}")
endif()
# One alternation of the quoted keys, regex characters escaped.
set(_alternatives "")
foreach(_key IN LISTS _keys)
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" _escaped "${_key}")
  list(APPEND _alternatives "\"${_escaped}\"")
endforeach()
list(JOIN _alternatives "|" _pattern)

# Comments may name keys: the scan reads code before "//" (no persisted key holds "//").
qn_scan_code("${QN_SOURCE_DIR}" "${_pattern}" "/QNPersistedKeys\\.h$" _found)

if(_found)
  message(FATAL_ERROR "Persisted keys spelled as literals (use the constant of QNPersistedKeys.h):\n${_found}")
endif()
list(LENGTH _keys _count)
message(STATUS "No persisted key (of ${_count}) spelled outside QNPersistedKeys.h")
