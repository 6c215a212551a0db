# Fails when a source defines its own JSON-value-to-text helper (a function taking one
# `const QJsonValue &` and giving a QString) beside QNModelMapper::textOf, the one text of a
# JSON value: local copies drift apart (whole numbers in exponent form, locale commas, null
# against empty). Writers of whole JSON documents for logs are listed below.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckJsonText.cmake
cmake_policy(SET CMP0057 NEW)
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

# "<file relative to src>:<function>" that write a whole JSON value (objects, arrays) as log text.
set(_allowed
  "PZNetworkService/PZNetworkTool.h:prettyJson"
  "PZNetworkService/PZNetworkTool.cpp:PZNetworkTool::prettyJson"
  "PZMediaCenterSDK/Network/MCNetworkManager.cpp:mcJsonText"
  "PZAppLog/PZAppLogLoadManager.h:readable"
  "PZAppLog/PZAppLogLoadManager.cpp:PZAppLogLoadModel::readable")

set(_signature "QString[ \t]+([A-Za-z_][A-Za-z0-9_:]*)[ \t]*\\([ \t]*const[ \t]+QJsonValue[ \t]*&[ \t]*[A-Za-z0-9_]*[ \t]*\\)")
file(GLOB_RECURSE _files "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
set(_found "")
foreach(_file IN LISTS _files)
  get_filename_component(_name "${_file}" NAME_WE)
  if(_name STREQUAL "QNModelMapper")
    continue()
  endif()
  file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_file}")
  file(STRINGS "${_file}" _lines REGEX "${_signature}")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "//.*$" "" _code "${_line}")
    if(NOT _code MATCHES "${_signature}")
      continue()
    endif()
    if("${_rel}:${CMAKE_MATCH_1}" IN_LIST _allowed)
      continue()
    endif()
    string(STRIP "${_line}" _line)
    string(APPEND _found "  ${_rel}: ${_line}\n")
  endforeach()
endforeach()

if(_found)
  message(FATAL_ERROR "Local JSON-value-to-text helpers (use QNModelMapper::textOf):\n${_found}")
endif()
message(STATUS "No JSON-value-to-text helper beside QNModelMapper::textOf")
