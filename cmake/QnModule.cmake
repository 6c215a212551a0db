# qn_module(): the only way to declare a module.
#
#   qn_module(NAME <name> LAYER platform|foundation|service|public|business|app [AUTO]
#             [SOURCES ...]        core sources: models, view models, services (no Qt::Widgets)
#             [UI_SOURCES ...]     views and controllers, built as <name>_ui on top of the core
#             [DEPS ...]           other modules this one may use (modules only)
#             [EXPORTS ...]        feature subfolders whose headers other modules may include
#             [LIBS ...]           libraries of the core
#             [UI_LIBS ...]        libraries of the UI part
#             [TESTSUPPORT ...]    test doubles, built as <name>_testsupport (tests only)
#             [TESTS ...]          QtTest sources, linked into the module's test runner
#             [SLOW_TESTS ...]     as TESTS, labelled "slow" and left out of the default run
#             [TEST_DEPS ...])     extra targets the tests link
#
# Configure fails when a module lists a module of a higher layer (in DEPS, LIBS, UI_LIBS or
# TEST_DEPS), a business module lists another business module (they reach each other through
# the mediator), a DEPS entry is not a module, or the call has an unknown keyword or a stray
# argument. A module's own folder is visible to the modules that declare it, its feature
# subfolders only when listed in EXPORTS, and a dependency's headers are not passed on: a file
# that includes a header of a module its module did not declare does not compile.

# The source tree this helper belongs to (also when a small project under tests/cmake includes it).
get_filename_component(QN_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(QN_LAYER_RANK_platform 0)
set(QN_LAYER_RANK_foundation 1)
set(QN_LAYER_RANK_service 2)
set(QN_LAYER_RANK_public 3)
set(QN_LAYER_RANK_business 4)
set(QN_LAYER_RANK_app 5)

set(QN_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QN_SECURE_STORAGE_BACKEND=memory"
  "QT_LOGGING_RULES=qn.debug=false"
  # A loaded machine runs a test function many times slower than an idle one: QtTest's own
  # five-minute watchdog per function would end a healthy run.
  "QTEST_FUNCTION_TIMEOUT=1500000")

# A module's headers sit in its folder and its feature subfolders, included by class name. The
# module's own targets see every folder; other modules see the folder itself and the subfolders
# listed in EXPORTS. Sets <name>_QN_PRIVATE_DIRS in the caller for the module's other targets.
function(_qn_include_dirs target dir exports)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS "${dir}/*.h")
  set(_public "${dir}")
  set(_private)
  foreach(e IN LISTS exports)
    if(NOT IS_DIRECTORY "${dir}/${e}")
      message(FATAL_ERROR "qn_module(${target}): EXPORTS names '${e}', which is not a folder of the module")
    endif()
    list(APPEND _public "${dir}/${e}")
  endforeach()
  foreach(h IN LISTS _headers)
    get_filename_component(d "${h}" DIRECTORY)
    if(NOT d IN_LIST _public)
      list(APPEND _private "${d}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _private)
  target_include_directories(${target} PUBLIC ${_public} PRIVATE ${_private})
  set(${target}_QN_PRIVATE_DIRS ${_private} PARENT_SCOPE)
endfunction()

# The module a target belongs to (its core, UI, test-support part), or empty for other targets.
function(_qn_module_of target out)
  set(_m "")
  if(TARGET ${target})
    get_target_property(_alias ${target} ALIASED_TARGET)
    if(NOT _alias)
      get_target_property(_m ${target} QN_MODULE)
    endif()
  endif()
  if(NOT _m)
    set(_m "")
  endif()
  set(${out} "${_m}" PARENT_SCOPE)
endfunction()

# Layer rules for one listed target. kind: DEPS, LIBS, UI_LIBS or TEST_DEPS.
function(_qn_check_entry name layer kind entry)
  if(entry MATCHES "^[A-Z][A-Z_]*$" AND NOT TARGET ${entry})
    message(FATAL_ERROR "qn_module(${name}): unknown keyword '${entry}'")
  endif()
  _qn_module_of(${entry} _m)
  if(kind STREQUAL "DEPS")
    if(NOT _m)
      message(FATAL_ERROR "qn_module(${name}): DEPS entry '${entry}' is not a module (declare modules bottom-up; libraries go in LIBS)")
    endif()
    if(NOT _m STREQUAL entry)
      message(FATAL_ERROR "qn_module(${name}): DEPS names the module, not its part: '${_m}', not '${entry}'")
    endif()
  endif()
  if(NOT _m)
    return()
  endif()
  get_target_property(_dep_layer ${_m} QN_LAYER)
  if(QN_LAYER_RANK_${_dep_layer} GREATER QN_LAYER_RANK_${layer})
    message(FATAL_ERROR "qn_module(${name}): ${layer} module may not use ${_dep_layer} module ${_m} (${kind} ${entry})")
  endif()
  if(layer STREQUAL "business" AND _dep_layer STREQUAL "business" AND NOT _m STREQUAL name)
    message(FATAL_ERROR "qn_module(${name}): business modules may not link each other (${kind} ${entry}); use CTMediator")
  endif()
endfunction()

# qn_add_test_runner(<name> SOURCES ... [SLOW_SOURCES ...] LIBS ...)
# Every test file of a module goes into one executable that runs one registered class per call
# (tests/runner); each file stays its own CTest entry, named after the file. One executable per
# module instead of one per file saves a link and a moc step per file, and lets the files build
# as one unity translation unit on top of the test precompiled header.
function(qn_add_test_runner name)
  cmake_parse_arguments(T "" "" "SOURCES;SLOW_SOURCES;LIBS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_add_test_runner(${name}): unexpected arguments '${T_UNPARSED_ARGUMENTS}'")
  endif()
  set(_runner "${QN_SOURCE_ROOT}/tests/runner/QNTestRunner.cpp")
  add_executable(${name} ${T_SOURCES} ${T_SLOW_SOURCES} ${_runner})
  # Only the runner's main carries the source tree's path, so test objects stay cacheable across clones.
  set_source_files_properties(${_runner} PROPERTIES
    COMPILE_DEFINITIONS "QN_SOURCE_FIXTURES_DIR=\"${QN_SOURCE_ROOT}/tests/fixtures\""
    SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${name} PRIVATE "${QN_SOURCE_ROOT}/tests/runner")
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets Qt6::Network qn_warnings)
  target_precompile_headers(${name} REUSE_FROM qn_test_pch)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
    UNITY_BUILD ${QN_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${QN_UNITY_TEST_BATCH})
  foreach(src IN LISTS T_SOURCES T_SLOW_SOURCES)
    get_filename_component(_tname "${src}" NAME_WE)
    add_test(NAME ${_tname} COMMAND ${name} ${_tname})
    # Each test class gets its own data, settings and cache folders: nothing is written into the
    # real home, and parallel tests never share a file.
    set(_xdg "${CMAKE_BINARY_DIR}/test-home/${_tname}")
    set(_env ${QN_TEST_ENV} "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime" "HOME=${_xdg}"
      "XDG_DATA_HOME=${_xdg}/data" "XDG_CONFIG_HOME=${_xdg}/config" "XDG_CACHE_HOME=${_xdg}/cache")
    # The time-out only ends a hung test; on a machine loaded many times over a healthy one
    # takes minutes.
    set_tests_properties(${_tname} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 1800)
    if(src IN_LIST T_SLOW_SOURCES)
      set_tests_properties(${_tname} PROPERTIES LABELS slow)
    else()
      set_tests_properties(${_tname} PROPERTIES LABELS unit)
    endif()
  endforeach()
endfunction()

# AUTOMOC in an existing build folder can miss headers of files added since its last run (the
# re-glob adds the sources, but moc's parse cache still says nothing changed) and the link then
# lacks vtables. When a module's file list changes, its moc state is dropped and rebuilt.
function(_qn_refresh_autogen_on_new_files name dir)
  file(GLOB_RECURSE _files RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp")
  list(SORT _files)
  string(MD5 _hash "${_files}")
  if(DEFINED QN_FILELIST_HASH_${name} AND NOT "${QN_FILELIST_HASH_${name}}" STREQUAL "${_hash}")
    foreach(t ${name} ${name}_ui ${name}_testsupport)
      file(REMOVE_RECURSE "${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen"
                          "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${t}_autogen.dir/ParseCache.txt")
    endforeach()
  endif()
  set(QN_FILELIST_HASH_${name} "${_hash}" CACHE INTERNAL "")
endfunction()

# Unity translation units: a module's files build in batches, so the Qt headers they share are
# parsed once per batch instead of once per file.
function(_qn_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QN_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${QN_UNITY_BATCH})
endfunction()

function(qn_module)
  cmake_parse_arguments(M "AUTO" "NAME;LAYER"
    "SOURCES;UI_SOURCES;DEPS;EXPORTS;LIBS;UI_LIBS;TESTSUPPORT;TESTS;SLOW_TESTS;TEST_DEPS" ${ARGN})
  if(NOT M_NAME)
    message(FATAL_ERROR "qn_module(): NAME is missing")
  endif()
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_module(${M_NAME}): unexpected arguments '${M_UNPARSED_ARGUMENTS}'")
  endif()
  if(M_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "qn_module(${M_NAME}): no value for ${M_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT DEFINED QN_LAYER_RANK_${M_LAYER})
    message(FATAL_ERROR "qn_module(${M_NAME}): unknown layer '${M_LAYER}'")
  endif()
  foreach(kind DEPS LIBS UI_LIBS TEST_DEPS)
    foreach(entry IN LISTS M_${kind})
      _qn_check_entry(${M_NAME} ${M_LAYER} ${kind} ${entry})
    endforeach()
  endforeach()
  foreach(entry IN LISTS M_SOURCES M_UI_SOURCES M_TESTSUPPORT M_TESTS M_SLOW_TESTS)
    if(entry MATCHES "^[A-Z][A-Z_]*$")
      message(FATAL_ERROR "qn_module(${M_NAME}): unknown keyword '${entry}'")
    endif()
  endforeach()

  set(_dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(M_AUTO)
    # Sources by folder: View/, Controller/ and UI/ folders form the UI part, TestSupport/ the
    # test doubles, everything else the core; tests are tests/<Module>/tst_*.cpp, slow ones
    # tests/<Module>/slow/tst_*.cpp. Headers are sources too, so AUTOMOC sees a gadget that
    # lives only in a header.
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${_dir}/*.cpp" "${_dir}/*.h")
    foreach(f IN LISTS _all)
      file(RELATIVE_PATH _rel "${_dir}" "${f}")
      if(_rel MATCHES "(^|/)(View|Controller|UI)/")
        list(APPEND M_UI_SOURCES "${f}")
      elseif(_rel MATCHES "(^|/)TestSupport/")
        list(APPEND M_TESTSUPPORT "${f}")
      else()
        list(APPEND M_SOURCES "${f}")
      endif()
    endforeach()
    set(_tdir "${QN_SOURCE_ROOT}/tests/${M_NAME}")
    file(GLOB _t CONFIGURE_DEPENDS "${_tdir}/tst_*.cpp")
    file(GLOB _ts CONFIGURE_DEPENDS "${_tdir}/slow/tst_*.cpp")
    list(APPEND M_TESTS ${_t})
    list(APPEND M_SLOW_TESTS ${_ts})
  endif()
  set(_core_cpp ${M_SOURCES})
  list(FILTER _core_cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _core_cpp)
    list(APPEND M_SOURCES "${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp")
  endif()
  set(_ui_cpp ${M_UI_SOURCES})
  list(FILTER _ui_cpp INCLUDE REGEX "\\.cpp$")
  set(_ts_cpp ${M_TESTSUPPORT})
  list(FILTER _ts_cpp INCLUDE REGEX "\\.cpp$")
  _qn_refresh_autogen_on_new_files(${M_NAME} "${_dir}")

  add_library(${M_NAME} STATIC ${M_SOURCES})
  set_target_properties(${M_NAME} PROPERTIES QN_LAYER ${M_LAYER} QN_MODULE ${M_NAME} QN_HAS_UI OFF)
  _qn_include_dirs(${M_NAME} "${_dir}" "${M_EXPORTS}")
  set(_private_dirs ${${M_NAME}_QN_PRIVATE_DIRS})
  # Dependencies are private: their headers reach only the modules that declare them.
  target_link_libraries(${M_NAME} PUBLIC Qt6::Core Qt6::Network ${M_LIBS} PRIVATE ${M_DEPS} qn_warnings)
  target_precompile_headers(${M_NAME} REUSE_FROM qn_pch)
  _qn_unity(${M_NAME})

  set(_deps_ui)
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep}_ui)
      list(APPEND _deps_ui ${dep}_ui)
    endif()
  endforeach()
  set(_test_libs ${M_NAME} ${M_DEPS})
  if(_ui_cpp)
    add_library(${M_NAME}_ui STATIC ${M_UI_SOURCES})
    set_target_properties(${M_NAME} PROPERTIES QN_HAS_UI ON)
    set_target_properties(${M_NAME}_ui PROPERTIES QN_MODULE ${M_NAME})
    target_include_directories(${M_NAME}_ui PRIVATE ${_private_dirs})
    target_link_libraries(${M_NAME}_ui PUBLIC ${M_NAME} Qt6::Widgets ${M_UI_LIBS}
      PRIVATE ${M_DEPS} ${_deps_ui} qn_warnings)
    target_precompile_headers(${M_NAME}_ui REUSE_FROM qn_ui_pch)
    _qn_unity(${M_NAME}_ui)
    list(APPEND _test_libs ${M_NAME}_ui)
  elseif(M_UI_SOURCES)
    message(FATAL_ERROR "qn_module(${M_NAME}): UI headers without UI sources")
  endif()
  list(APPEND _test_libs ${_deps_ui})

  if(_ts_cpp)
    add_library(${M_NAME}_testsupport STATIC ${M_TESTSUPPORT})
    set_target_properties(${M_NAME}_testsupport PROPERTIES QN_MODULE ${M_NAME})
    # Test doubles are for the tests of every module that declares this one.
    set(_ts_dirs)
    foreach(f IN LISTS M_TESTSUPPORT)
      get_filename_component(d "${f}" DIRECTORY)
      list(APPEND _ts_dirs "${d}")
    endforeach()
    list(REMOVE_DUPLICATES _ts_dirs)
    target_include_directories(${M_NAME}_testsupport PUBLIC ${_ts_dirs} PRIVATE ${_private_dirs})
    target_link_libraries(${M_NAME}_testsupport PUBLIC ${_test_libs} Qt6::Test Qt6::Widgets ${M_TEST_DEPS}
      PRIVATE qn_warnings)
    target_precompile_headers(${M_NAME}_testsupport REUSE_FROM qn_test_pch)
    _qn_unity(${M_NAME}_testsupport)
    list(APPEND _test_libs ${M_NAME}_testsupport)
  endif()

  if(QN_BUILD_TESTS AND (M_TESTS OR M_SLOW_TESTS))
    qn_add_test_runner(${M_NAME}_tests SOURCES ${M_TESTS} SLOW_SOURCES ${M_SLOW_TESTS} LIBS ${_test_libs} ${M_TEST_DEPS})
    target_include_directories(${M_NAME}_tests PRIVATE ${_private_dirs})
  endif()
endfunction()
