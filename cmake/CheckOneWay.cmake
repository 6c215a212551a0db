# Fails when a source brings back what has one shared way in the code base:
#   - a hand-written request counter (`quint64 m_listGeneration`, `++m_generation`,
#     `generation != self->m_generation`) instead of a QNLatestRequest ticket;
#   - a page index worked out by hand (`(held + kPageSize - 1) / kPageSize + 1`,
#     `ceil(rows / pageSize + 1)`) instead of QNBaseViewModel::pageIndexAfter;
#   - a cents helper of its own (`qint64 centsOf(…)`, `namespace ECApptAmount`, `llround(x * 100)`)
#     instead of QNMoney.
# Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckOneWay.cmake
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

set(_int "(quint64|qint64|quint32|qint32|int|uint|unsigned|uint64_t|std::uint64_t|std::size_t|size_t)")
set(_counter "[A-Za-z0-9_]*([Gg]eneration|[Ss]erial|[Ee]poch)[A-Za-z0-9_]*")
set(_counters
  # declared: an integer member or field named like a counter
  "${_int}[ ]+(m_)?${_counter}[ ]*(=[ ]*0[ ]*)?[;{]"
  # counted up, or compared with a kept value
  "\\+\\+[ ]*[*]?([A-Za-z_][A-Za-z0-9_]*(->|\\.))*${_counter}"
  "([Gg]eneration|[Ss]erial|[Ee]poch)[A-Za-z0-9_]*[ ]*(!=|==)[ ]*[*]?([A-Za-z_][A-Za-z0-9_]*(->|\\.))*(m_)?${_counter}"
  # a member counter of any name, kept for its answer to compare
  "quint64[ ]+[A-Za-z_][A-Za-z0-9_]*[ ]*=[ ]*(\\+\\+[ ]*)?(self->|this->)?m_[A-Za-z0-9_]+[ ]*[;]")
set(_pages
  # (held + size - 1) / size
  "[+][ ]*[A-Za-z_:]*[Pp]age[A-Za-z]*[ ]*-[ ]*1[ ]*\\)[ ]*/"
  # ceil(held / size …) with the page size in it
  "ceilf?\\([^;]*/[^;]*[Pp]age[A-Za-z]*")
set(_cents
  "(qint64|std::optional<qint64>)[ ]+([A-Za-z_]+::)*[A-Za-z_]*[Cc]ents[A-Za-z_]*[ ]*\\((const|double|float|QString|QJsonValue|QVariant)"
  "(namespace|class|struct)[ ]+[A-Za-z_]+(Money|Amount)[ ]*([{:]|$)"
  "llround\\([^;]*\\*[ ]*100[^0-9]")

# The sources are listed once and each rule reads the lines it matches. The shared helpers
# themselves are where these belong. The cart session numbers its requests to apply answers in
# the order they were sent (a newer answer after an older one is still taken), which is no
# newest-only guard.
set(_skip "/(QNLatestRequest|QNMoney|QNBaseViewModel)\\.(h|cpp)$|/ECCartSession\\.h$")
file(GLOB_RECURSE _files "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
list(FILTER _files EXCLUDE REGEX "${_skip}")
# Each file is read a few times, not once per rule: for the lines matching any rule of a batch
# (rules joined while CMake's nine capture groups hold them); each such line is then held against
# each rule of the batch (the report lists a group's findings rule by rule, file by file).
set(_rules "")
set(_batches "")
set(_batch "")
set(_batch_groups 0)
foreach(_group counters pages cents)
  set(_found_${_group} "")
  set(_i 0)
  foreach(_pattern IN LISTS _${_group})
    list(APPEND _rules "${_group}_${_i}")
    set(_rule_${_group}_${_i} "${_pattern}")
    set(_hits_${_group}_${_i} "")
    string(REGEX MATCHALL "\\(" _open "${_pattern}")
    string(REGEX MATCHALL "\\\\\\(" _escaped "${_pattern}")
    list(LENGTH _open _n_open)
    list(LENGTH _escaped _n_escaped)
    math(EXPR _n "${_n_open} - ${_n_escaped}")
    math(EXPR _sum "${_batch_groups} + ${_n}")
    if(_batch AND _sum GREATER 9)
      list(LENGTH _batches _nb)
      set(_batch_${_nb} "${_batch}")
      list(APPEND _batches ${_nb})
      set(_batch "")
      set(_batch_groups 0)
    endif()
    list(LENGTH _batches _nb)
    list(APPEND _batch_rules_${_nb} "${_group}_${_i}")
    if(_batch)
      string(APPEND _batch "|")
    endif()
    string(APPEND _batch "${_pattern}")
    math(EXPR _batch_groups "${_batch_groups} + ${_n}")
    math(EXPR _i "${_i} + 1")
  endforeach()
endforeach()
list(LENGTH _batches _nb)
set(_batch_${_nb} "${_batch}")
list(APPEND _batches ${_nb})
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_file}")
  foreach(_b IN LISTS _batches)
    file(STRINGS "${_file}" _lines REGEX "${_batch_${_b}}")
    foreach(_rule IN LISTS _batch_rules_${_b})
      foreach(_line IN LISTS _lines)
        if(NOT _line MATCHES "${_rule_${_rule}}")
          continue()
        endif()
        string(REGEX REPLACE "//.*$" "" _code "${_line}")
        if(_code MATCHES "${_rule_${_rule}}")
          string(STRIP "${_line}" _shown)
          string(APPEND _hits_${_rule} "  ${_rel}: ${_shown}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
foreach(_rule IN LISTS _rules)
  string(REGEX REPLACE "_[0-9]+$" "" _group "${_rule}")
  string(APPEND _found_${_group} "${_hits_${_rule}}")
endforeach()
set(_report "")
foreach(_group counters pages cents)
  if(_found_${_group})
    string(APPEND _report "${_group}:\n${_found_${_group}}")
  endif()
endforeach()

if(_report)
  message(FATAL_ERROR "Use QNLatestRequest for stale answers, QNBaseViewModel::pageIndexAfter/hasMorePages "
                      "for paging and QNMoney for cents:\n${_report}")
endif()
message(STATUS "Stale answers, paging and cents each go one way")
