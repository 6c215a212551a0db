# Configures (and with BUILD=ON builds) the broken project CASE_DIR in WORK_DIR and passes only
# when that fails with output matching the project's expect.txt.
file(REMOVE_RECURSE "${WORK_DIR}")
# Compiler messages in English, whatever the suite's locale.
set(ENV{LC_ALL} C)
set(ENV{LANG} C)
file(READ "${CASE_DIR}/expect.txt" _expect)
string(STRIP "${_expect}" _expect)
# The suite's own compiler (clang builds these Qt-heavy cases in about half the time of the
# system's default).
set(_compiler)
if(CXX)
  set(_compiler "-DCMAKE_CXX_COMPILER=${CXX}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${CASE_DIR}" -B "${WORK_DIR}" -G Ninja ${_compiler}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(_rc EQUAL 0 AND BUILD)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
endif()
if(_rc EQUAL 0)
  message(FATAL_ERROR "the broken project ${CASE_DIR} was accepted")
endif()
if(NOT "${_out}${_err}" MATCHES "${_expect}")
  message(FATAL_ERROR "the broken project failed for another reason than '${_expect}':\n${_out}${_err}")
endif()
message(STATUS "refused as expected: ${_expect}")
