# qn_scan_code(<source dir> <line regex> <skip file regex> <out>): the lines of the sources
# (.cpp, .h) under the folder whose code, before any "//" comment, matches the regex, as
# "  <file relative to the folder>: <line>" one a line; files whose path matches the skip regex
# are passed over. Shared by the build-rule checks run with cmake -P.
function(qn_scan_code dir pattern skip out)
  file(GLOB_RECURSE _files "${dir}/*.cpp" "${dir}/*.h")
  set(_found "")
  foreach(_file IN LISTS _files)
    if(skip AND _file MATCHES "${skip}")
      continue()
    endif()
    file(STRINGS "${_file}" _lines REGEX "${pattern}")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "//.*$" "" _code "${_line}")
      if(_code MATCHES "${pattern}")
        file(RELATIVE_PATH _rel "${dir}" "${_file}")
        string(STRIP "${_line}" _line)
        string(APPEND _found "  ${_rel}: ${_line}\n")
      endif()
    endforeach()
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()
