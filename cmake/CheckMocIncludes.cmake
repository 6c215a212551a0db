# Fails when a header with Q_OBJECT, Q_GADGET or Q_NAMESPACE has no .cpp of its name beside it
# that includes its moc output. With `#include "moc_<Name>.cpp"` at the end of <Name>.cpp the
# meta-object code compiles inside that file's unity batch, where the header and Qt's are parsed
# already; otherwise AUTOMOC puts the header in its target's mocs_compilation.cpp, one more
# translation unit per target that parses them all again (about a sixth of a cold build's compile
# time when no file did this). A gadget that lives only in its header gets a .cpp holding just
# the two includes. The modules' mocs_compilation.cpp is then empty and built without the
# precompiled header.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckMocIncludes.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE _headers "${QN_SOURCE_DIR}/*.h")
list(SORT _headers)
set(_found "")
foreach(_h IN LISTS _headers)
  file(STRINGS "${_h}" _meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([ \t]|$)" LIMIT_COUNT 1)
  if(NOT _meta)
    continue()
  endif()
  get_filename_component(_name "${_h}" NAME_WE)
  string(REGEX REPLACE "\\.h$" ".cpp" _cpp "${_h}")
  file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_cpp}")
  if(NOT EXISTS "${_cpp}")
    string(APPEND _found "  ${_rel}: missing (#include \"${_name}.h\" and #include \"moc_${_name}.cpp\")\n")
    continue()
  endif()
  file(STRINGS "${_cpp}" _include REGEX "^[ \t]*#[ \t]*include[ \t]+\"moc_${_name}\\.cpp\"" LIMIT_COUNT 1)
  if(NOT _include)
    string(APPEND _found "  ${_rel}: add #include \"moc_${_name}.cpp\" as its last line\n")
  endif()
endforeach()

if(_found)
  message(FATAL_ERROR "Meta-object code left out of its file's translation unit:\n${_found}")
endif()
message(STATUS "Every moc'd header's meta-object code compiles with its .cpp")
