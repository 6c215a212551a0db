# Fails when the screens walk's own code (the folders walk/ and <Module>/walk/ under the folder
# given) reaches a page in a way no user has: writing the settings (QNUserDefaults set…/remove…,
# QSettings), writing the store globals (setStoreId, setStoreName, setSceneType), pushing by class
# name (QNJumpVCViewModel::, pushViewController, qnOpenPage), calling the mediator
# (performTarget, performAction) or restarting on a kept store (keepStoreAndRestart). The walk
# taps its way from the launch; what it pictures is what a user can open. Comments may name them.
# Run as: cmake -DQN_SOURCE_DIR=<tests folder> -P CheckWalkByTaps.cmake
# With -DQN_EXPECT_EVERY_RULE=ON it checks itself instead: the folder must break every rule
# exactly once (one line each), and the check passes only then.
cmake_policy(SET CMP0057 NEW)
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

# name|regex (CMake regex, matched on the code before any "//").
set(_rules
  "settings write|QNUserDefaults::(set|remove)[A-Za-z]*"
  "settings write|QSettings"
  "store globals|(setStoreId|setStoreName|setSceneType)[ \t]*\\("
  "push by class name|QNJumpVCViewModel::"
  "push by class name|(pushViewController|qnOpenPage)[ \t]*[<(]"
  "mediator call|(performTarget|performAction)"
  "restart on a kept store|keepStoreAndRestart")

# Temporary: files whose remaining uses are being replaced by taps (the store picker for the kept
# stores, entries of their own for the two pushed homes), "file|rule name", relative to the
# folder. An entry that no longer matches anything fails the check: take it off the list.
set(_exempt
  "walk/QNWalk.h|restart on a kept store"
  "walk/QNWalk.cpp|restart on a kept store"
  "walk/QNWalk.cpp|settings write"
  "walk/QNWalk.cpp|store globals"
  "VAVIrezorir/walk/ECWorkBenchWalkSteps.cpp|restart on a kept store"
  "VAVIrezorir_Transaction/walk/ECPickupWalkSteps.cpp|restart on a kept store"
  "VAVIrezorir_Market/walk/ECAppointmentWalkSteps.cpp|push by class name"
  "VAVIrezorir_Market/walk/ECMaterialPromotionWalkSteps.cpp|push by class name")
if(QN_EXPECT_EVERY_RULE)
  set(_exempt "")
endif()

file(GLOB_RECURSE _all RELATIVE "${QN_SOURCE_DIR}" "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
set(_files "")
foreach(_rel IN LISTS _all)
  if(_rel MATCHES "^walk/[^/]+$" OR _rel MATCHES "^[^/]+/walk/[^/]+$")
    list(APPEND _files "${_rel}")
  endif()
endforeach()
if(NOT _files)
  message(FATAL_ERROR "No walk sources under ${QN_SOURCE_DIR}")
endif()

set(_found "")
set(_count 0)
set(_used_exemptions "")
set(_rules_hit "")
foreach(_rel IN LISTS _files)
  file(STRINGS "${QN_SOURCE_DIR}/${_rel}" _lines ENCODING UTF-8)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "//.*$" "" _code "${_line}")
    foreach(_rule IN LISTS _rules)
      string(FIND "${_rule}" "|" _bar)
      string(SUBSTRING "${_rule}" 0 ${_bar} _name)
      math(EXPR _from "${_bar} + 1")
      string(SUBSTRING "${_rule}" ${_from} -1 _regex)
      if(NOT _code MATCHES "${_regex}")
        continue()
      endif()
      if("${_rel}|${_name}" IN_LIST _exempt)
        list(APPEND _used_exemptions "${_rel}|${_name}")
        continue()
      endif()
      string(STRIP "${_line}" _shown)
      string(APPEND _found "  ${_rel} (${_name}): ${_shown}\n")
      list(APPEND _rules_hit "${_rule}")
      math(EXPR _count "${_count} + 1")
    endforeach()
  endforeach()
endforeach()

if(QN_EXPECT_EVERY_RULE)
  list(LENGTH _rules _rule_count)
  foreach(_rule IN LISTS _rules)
    list(FIND _rules_hit "${_rule}" _at)
    if(_at LESS 0)
      message(FATAL_ERROR "The rule «${_rule}» found nothing in ${QN_SOURCE_DIR}; found:\n${_found}")
    endif()
  endforeach()
  if(NOT _count EQUAL _rule_count)
    message(FATAL_ERROR "Expected one line per rule (${_rule_count}), found ${_count}:\n${_found}")
  endif()
  message(STATUS "Every rule of the walk check refuses its line")
  return()
endif()

set(_stale "")
foreach(_entry IN LISTS _exempt)
  if(NOT "${_entry}" IN_LIST _used_exemptions)
    string(APPEND _stale "  ${_entry}\n")
  endif()
endforeach()
if(_found)
  message(FATAL_ERROR "The screens walk reaches pages in ways no user has (tap instead):\n${_found}")
endif()
if(_stale)
  message(FATAL_ERROR "Exemptions of the walk check that nothing needs any more (take them off):\n${_stale}")
endif()
list(LENGTH _files _file_count)
message(STATUS "The walk's ${_file_count} sources reach pages by taps alone")
