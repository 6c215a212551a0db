# Fails when a source puts a session identity value (wid, vid, vidType, vidName, bosId,
# merchantId, merchantLogo) under its parameter name by hand, e.g.
#     params.insert(QStringLiteral("wid"), QNNetworkGlobal::sharedInstance().wid());
# instead of going through QNSessionParams, whose one rule for empty values (left out, never
# sent as "") and whose authority over a caller's values every request and route must share.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckSessionParams.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/QnScanCode.cmake")

set(_fields "(wid|vid|vidType|vidName|bosId|merchantId|merchantLogo)")
# The name as a literal, then (in the same statement) a getter of the same family.
set(_pattern "\"${_fields}\"[^;]*\\.${_fields}\\(\\)")
qn_scan_code("${QN_SOURCE_DIR}" "${_pattern}" "/QNSessionParams\\.[^/]*$" _found)

if(_found)
  message(FATAL_ERROR "Identity parameters set by hand (use QNSessionParams):\n${_found}")
endif()
message(STATUS "Identity parameters go through QNSessionParams")
