# qn_module(): the only way to declare a module.
#
#   qn_module(NAME <name> LAYER platform|shared|business|app
#             [SOURCES ...]        core sources: models, view models, services (no Qt::Widgets)
#             [UI_SOURCES ...]     views and controllers, built as <name>_ui on top of the core
#             [DEPS ...]           other modules this one may use
#             [LIBS ...]           external libraries of the core
#             [UI_LIBS ...]        external libraries of the UI part
#             [TESTSUPPORT ...]    test doubles, built as <name>_testsupport (tests only)
#             [TESTS ...]          QtTest sources; one executable each, registered with CTest
#             [SLOW_TESTS ...]     as TESTS, labelled "slow" and left out of the default run
#             [TEST_DEPS ...])     extra targets the tests link
#
# Configure fails when a lower layer lists a higher one, or a business module lists another
# business module: business modules reach each other through the mediator only.

set(QN_LAYER_RANK_platform 0)
set(QN_LAYER_RANK_shared 1)
set(QN_LAYER_RANK_business 2)
set(QN_LAYER_RANK_app 3)

set(QN_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QN_SECURE_STORAGE_BACKEND=memory"
  "QT_LOGGING_RULES=qn.debug=false")

function(_qn_include_dirs target dir)
  # A module's headers sit in its folder and its feature subfolders; every folder that holds a
  # header is an include directory of the module, so files are included by class name.
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS "${dir}/*.h")
  set(_dirs "${dir}")
  foreach(h IN LISTS _headers)
    get_filename_component(d "${h}" DIRECTORY)
    list(APPEND _dirs "${d}")
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${target} PUBLIC ${_dirs})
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
  set(_runner "${CMAKE_SOURCE_DIR}/tests/runner/QNTestRunner.cpp")
  add_executable(${name} ${T_SOURCES} ${T_SLOW_SOURCES} ${_runner})
  # Only the runner's main carries the source tree's path, so test objects stay cacheable across clones.
  set_source_files_properties(${_runner} PROPERTIES
    COMPILE_DEFINITIONS "QN_SOURCE_FIXTURES_DIR=\"${CMAKE_SOURCE_DIR}/tests/fixtures\""
    SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/runner")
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
    set_tests_properties(${_tname} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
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
    "SOURCES;UI_SOURCES;DEPS;LIBS;UI_LIBS;TESTSUPPORT;TESTS;SLOW_TESTS;TEST_DEPS" ${ARGN})
  if(NOT DEFINED QN_LAYER_RANK_${M_LAYER})
    message(FATAL_ERROR "qn_module(${M_NAME}): unknown layer '${M_LAYER}'")
  endif()
  set(_rank ${QN_LAYER_RANK_${M_LAYER}})
  foreach(dep IN LISTS M_DEPS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "qn_module(${M_NAME}): dependency '${dep}' is not declared (yet); declare modules bottom-up")
    endif()
    get_target_property(_dep_layer ${dep} QN_LAYER)
    set(_dep_rank ${QN_LAYER_RANK_${_dep_layer}})
    if(_dep_rank GREATER _rank)
      message(FATAL_ERROR "qn_module(${M_NAME}): ${M_LAYER} module may not depend on ${_dep_layer} module ${dep}")
    endif()
    if(M_LAYER STREQUAL "business" AND _dep_layer STREQUAL "business")
      message(FATAL_ERROR "qn_module(${M_NAME}): business modules may not link each other (${dep}); use CTMediator")
    endif()
  endforeach()

  set(_dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(M_AUTO)
    # Sources by folder: View/, Controller/ and UI/ folders form the UI part, TestSupport/ the
    # test doubles, everything else the core; tests are tests/<Module>/tst_*.cpp, slow ones
    # tests/<Module>/slow/tst_*.cpp.
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${_dir}/*.cpp")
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
    set(_tdir "${CMAKE_SOURCE_DIR}/tests/${M_NAME}")
    file(GLOB _t CONFIGURE_DEPENDS "${_tdir}/tst_*.cpp")
    file(GLOB _ts CONFIGURE_DEPENDS "${_tdir}/slow/tst_*.cpp")
    list(APPEND M_TESTS ${_t})
    list(APPEND M_SLOW_TESTS ${_ts})
  endif()
  if(NOT M_SOURCES)
    set(M_SOURCES "${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp")
  endif()
  _qn_refresh_autogen_on_new_files(${M_NAME} "${_dir}")
  add_library(${M_NAME} STATIC ${M_SOURCES})
  set_target_properties(${M_NAME} PROPERTIES QN_LAYER ${M_LAYER} QN_HAS_UI OFF)
  _qn_include_dirs(${M_NAME} "${_dir}")
  target_link_libraries(${M_NAME} PUBLIC Qt6::Core Qt6::Network ${M_DEPS} ${M_LIBS} PRIVATE qn_warnings)
  target_precompile_headers(${M_NAME} REUSE_FROM qn_pch)
  _qn_unity(${M_NAME})

  set(_test_libs ${M_NAME})
  if(M_UI_SOURCES)
    add_library(${M_NAME}_ui STATIC ${M_UI_SOURCES})
    set_target_properties(${M_NAME} PROPERTIES QN_HAS_UI ON)
    set(_ui_deps)
    foreach(dep IN LISTS M_DEPS)
      if(TARGET ${dep}_ui)
        list(APPEND _ui_deps ${dep}_ui)
      endif()
    endforeach()
    target_link_libraries(${M_NAME}_ui PUBLIC ${M_NAME} Qt6::Widgets ${_ui_deps} ${M_UI_LIBS} PRIVATE qn_warnings)
    target_precompile_headers(${M_NAME}_ui REUSE_FROM qn_ui_pch)
    _qn_unity(${M_NAME}_ui)
    list(APPEND _test_libs ${M_NAME}_ui)
  endif()

  if(M_TESTSUPPORT)
    add_library(${M_NAME}_testsupport STATIC ${M_TESTSUPPORT})
    target_link_libraries(${M_NAME}_testsupport PUBLIC ${M_NAME} ${_test_libs} Qt6::Test Qt6::Widgets ${M_TEST_DEPS}
      PRIVATE qn_warnings)
    target_precompile_headers(${M_NAME}_testsupport REUSE_FROM qn_test_pch)
    _qn_unity(${M_NAME}_testsupport)
    list(APPEND _test_libs ${M_NAME}_testsupport)
  endif()

  if(QN_BUILD_TESTS AND (M_TESTS OR M_SLOW_TESTS))
    qn_add_test_runner(${M_NAME}_tests SOURCES ${M_TESTS} SLOW_SOURCES ${M_SLOW_TESTS} LIBS ${_test_libs} ${M_TEST_DEPS})
  endif()
endfunction()
