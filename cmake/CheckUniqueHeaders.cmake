# Fails when two headers under the source tree share a file name. Headers are included by bare
# name through include paths, so with two of one name the one a file gets depends on the order
# of its include paths, and a change of dependencies silently swaps it.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckUniqueHeaders.cmake (or include() it with
# QN_SOURCE_DIR set).
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE _qn_headers "${QN_SOURCE_DIR}/*.h")
list(SORT _qn_headers)
set(_qn_names)
set(_qn_found "")
foreach(_qn_header IN LISTS _qn_headers)
  get_filename_component(_qn_name "${_qn_header}" NAME)
  file(RELATIVE_PATH _qn_rel "${QN_SOURCE_DIR}" "${_qn_header}")
  list(FIND _qn_names "${_qn_name}" _qn_at)
  if(_qn_at GREATER -1)
    string(APPEND _qn_found "  ${_qn_name}: ${_qn_first_${_qn_name}} and ${_qn_rel}\n")
  else()
    list(APPEND _qn_names "${_qn_name}")
    set(_qn_first_${_qn_name} "${_qn_rel}")
  endif()
endforeach()

if(_qn_found)
  message(FATAL_ERROR "Two headers of one name under ${QN_SOURCE_DIR} (rename one):\n${_qn_found}")
endif()
message(STATUS "Every header name under ${QN_SOURCE_DIR} is unique")
