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
#             With the tests, tests/<Module>/walk/ holds the module's steps of the screens walk,
#             built as <name>_walk for the walk program (tests/walk) only.
#
#             [FEATURES ...]       (with AUTO) the module's features, declared before with
#                                  qn_feature(), lowest first
#             [TOP_FOLDERS ...]    subfolders of a feature's folder that belong to the module's
#                                  top part instead (its registration, seeing every feature)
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
  # Headers of the module's features are theirs (see qn_feature()).
  get_property(_feature_dirs GLOBAL PROPERTY QN_FEATURE_HEADER_DIRS_${target})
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
    if(NOT d IN_LIST _public AND NOT d IN_LIST _feature_dirs)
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
  # Test classes live in their .cpp files (each includes its own "<file>.moc").
  _qn_empty_mocs_without_pch(${name})
  foreach(src IN LISTS T_SOURCES T_SLOW_SOURCES)
    get_filename_component(_tname "${src}" NAME_WE)
    add_test(NAME ${_tname} COMMAND ${name} ${_tname})
    # Each test class gets its own data, settings and cache folders: nothing is written into the
    # real home, and parallel tests never share a file.
    set(_xdg "${CMAKE_BINARY_DIR}/test-home/${_tname}")
    # Each run starts them empty (the runner empties the folder named QN_TEST_FRESH_HOME).
    set(_env ${QN_TEST_ENV} "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime" "HOME=${_xdg}"
      "XDG_DATA_HOME=${_xdg}/data" "XDG_CONFIG_HOME=${_xdg}/config" "XDG_CACHE_HOME=${_xdg}/cache"
      "QN_TEST_FRESH_HOME=${_xdg}")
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
    get_property(_features GLOBAL PROPERTY QN_FEATURES_DECLARED_${name})
    set(_targets ${name} ${name}_ui ${name}_testsupport)
    foreach(f IN LISTS _features)
      list(APPEND _targets ${name}_${f} ${name}_${f}_ui)
    endforeach()
    foreach(t IN LISTS _targets)
      file(REMOVE_RECURSE "${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen"
                          "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${t}_autogen.dir/ParseCache.txt")
    endforeach()
  endif()
  set(QN_FILELIST_HASH_${name} "${_hash}" CACHE INTERNAL "")
endfunction()

# Unity translation units: a module's files build in batches, so the Qt headers they share are
# parsed once per batch instead of once per file.
# Each class's meta-object code compiles in its own .cpp's batch (cmake/CheckMocIncludes.cmake), so
# the target's mocs_compilation.cpp that AUTOMOC still adds is empty: loading the precompiled
# header for it would cost more than the file.
function(_qn_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QN_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${QN_UNITY_BATCH})
  _qn_empty_mocs_without_pch(${target})
endfunction()

function(_qn_empty_mocs_without_pch target)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# qn_feature(<module> <feature> FOLDERS <folder>... [DEPS <feature>...]): a feature of a big
# business module, declared before the module's qn_module() call, which names it in FEATURES.
#
# A feature is a group of the module's folders (paths relative to the module's folder; a file
# belongs to the feature with the longest folder that holds it, so "OpenBill" and
# "OpenBill/Settlement" may go to two features; "." is the module's folder itself, holding what
# no other folder does) built as its own core and UI libraries,
# <module>_<feature> and <module>_<feature>_ui, with the module's DEPS and LIBS. Features are
# ranked in the order FEATURES lists them, lowest first; a feature's DEPS name lower features
# only, and a feature sees the headers of its own folders and of the features it lists, no
# others (they are not passed on): including a higher or an unlisted feature's header does not
# compile. Folders in no feature form the module's top part (its registration and router target),
# which sees every feature. Configure fails when a feature lists a higher, an unknown or its own
# feature, a folder is missing or given to two features, the call has an unknown keyword or a
# stray argument, or the feature is declared after its module or not named in its FEATURES.
function(qn_feature module feature)
  cmake_parse_arguments(F "" "" "FOLDERS;DEPS" ${ARGN})
  if(F_UNPARSED_ARGUMENTS)
    foreach(a IN LISTS F_UNPARSED_ARGUMENTS)
      if(a MATCHES "^[A-Z][A-Z_]*$")
        message(FATAL_ERROR "qn_feature(${module} ${feature}): unknown keyword '${a}'")
      endif()
    endforeach()
    message(FATAL_ERROR "qn_feature(${module} ${feature}): unexpected arguments '${F_UNPARSED_ARGUMENTS}'")
  endif()
  if(NOT feature MATCHES "^[A-Za-z][A-Za-z0-9]*$")
    message(FATAL_ERROR "qn_feature(${module}): '${feature}' is not a feature name (letters and digits)")
  endif()
  if(TARGET ${module})
    message(FATAL_ERROR "qn_feature(${module} ${feature}): declared after qn_module(${module}); declare features first")
  endif()
  if(NOT F_FOLDERS)
    message(FATAL_ERROR "qn_feature(${module} ${feature}): FOLDERS is missing")
  endif()
  foreach(entry IN LISTS F_FOLDERS F_DEPS)
    if(entry MATCHES "^[A-Z][A-Z_]*$")
      message(FATAL_ERROR "qn_feature(${module} ${feature}): unknown keyword '${entry}'")
    endif()
  endforeach()
  get_property(_known GLOBAL PROPERTY QN_FEATURES_DECLARED_${module})
  if(feature IN_LIST _known)
    message(FATAL_ERROR "qn_feature(${module} ${feature}): declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY QN_FEATURES_DECLARED_${module} ${feature})
  set_property(GLOBAL PROPERTY QN_FEATURE_FOLDERS_${module}_${feature} ${F_FOLDERS})
  set_property(GLOBAL PROPERTY QN_FEATURE_DEPS_${module}_${feature} ${F_DEPS})
endfunction()

# Checks a module's FEATURES against the qn_feature() declarations and their ranks.
function(_qn_check_features name dir features)
  get_property(_declared GLOBAL PROPERTY QN_FEATURES_DECLARED_${name})
  foreach(f IN LISTS _declared)
    if(NOT f IN_LIST features)
      message(FATAL_ERROR "qn_module(${name}): feature '${f}' is declared but not listed in FEATURES")
    endif()
  endforeach()
  set(_seen_folders)
  set(_rank 0)
  foreach(f IN LISTS features)
    if(NOT f IN_LIST _declared)
      message(FATAL_ERROR "qn_module(${name}): FEATURES names '${f}', which no qn_feature(${name} ${f} ...) declares")
    endif()
    get_property(_deps GLOBAL PROPERTY QN_FEATURE_DEPS_${name}_${f})
    foreach(d IN LISTS _deps)
      list(FIND features "${d}" _drank)
      if(d STREQUAL f)
        message(FATAL_ERROR "qn_feature(${name} ${f}): lists itself in DEPS")
      elseif(_drank EQUAL -1)
        message(FATAL_ERROR "qn_feature(${name} ${f}): DEPS entry '${d}' is not a feature of ${name}")
      elseif(_drank GREATER _rank)
        message(FATAL_ERROR "qn_feature(${name} ${f}): feature may not use higher feature ${d} (features rank in FEATURES order)")
      endif()
    endforeach()
    get_property(_folders GLOBAL PROPERTY QN_FEATURE_FOLDERS_${name}_${f})
    foreach(folder IN LISTS _folders)
      if(NOT IS_DIRECTORY "${dir}/${folder}")
        message(FATAL_ERROR "qn_feature(${name} ${f}): FOLDERS names '${folder}', which is not a folder of the module")
      endif()
      if(folder IN_LIST _seen_folders)
        message(FATAL_ERROR "qn_feature(${name} ${f}): folder '${folder}' already belongs to another feature")
      endif()
      list(APPEND _seen_folders "${folder}")
    endforeach()
    math(EXPR _rank "${_rank} + 1")
  endforeach()
endfunction()

# The feature a path (relative to the module's folder) belongs to: the one with the longest
# folder holding it, or empty for the module's top part. A TOP_FOLDERS entry of the module is a
# candidate of its own, so a subfolder (Mediator/UI) can sit above the feature of its parent.
function(_qn_feature_of name features rel out)
  set(_best "")
  set(_best_len 0)
  get_property(_top GLOBAL PROPERTY QN_FEATURE_TOP_${name})
  foreach(folder IN LISTS _top)
    string(LENGTH "${folder}" _len)
    string(FIND "${rel}" "${folder}/" _pos)
    if(_pos EQUAL 0 AND _len GREATER _best_len)
      set(_best_len ${_len})
    endif()
  endforeach()
  set(_whole "")
  foreach(f IN LISTS features)
    get_property(_folders GLOBAL PROPERTY QN_FEATURE_FOLDERS_${name}_${f})
    foreach(folder IN LISTS _folders)
      if(folder STREQUAL ".")
        set(_whole "${f}")
        continue()
      endif()
      string(LENGTH "${folder}" _len)
      if(_len GREATER _best_len)
        string(FIND "${rel}" "${folder}/" _pos)
        if(_pos EQUAL 0)
          set(_best "${f}")
          set(_best_len ${_len})
        endif()
      endif()
    endforeach()
  endforeach()
  # "." (the module's own folder) holds every file, so it takes what no other folder does.
  if(NOT _best AND _best_len EQUAL 0 AND _whole)
    set(_best "${_whole}")
  endif()
  set(${out} "${_best}" PARENT_SCOPE)
endfunction()

function(qn_module)
  cmake_parse_arguments(M "AUTO" "NAME;LAYER"
    "SOURCES;UI_SOURCES;DEPS;EXPORTS;LIBS;UI_LIBS;TESTSUPPORT;TESTS;SLOW_TESTS;TEST_DEPS;FEATURES;TOP_FOLDERS" ${ARGN})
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
  foreach(entry IN LISTS M_SOURCES M_UI_SOURCES M_TESTSUPPORT M_TESTS M_SLOW_TESTS M_FEATURES M_TOP_FOLDERS)
    if(entry MATCHES "^[A-Z][A-Z_]*$")
      message(FATAL_ERROR "qn_module(${M_NAME}): unknown keyword '${entry}'")
    endif()
  endforeach()

  set(_dir "${CMAKE_CURRENT_SOURCE_DIR}")
  get_property(_declared_features GLOBAL PROPERTY QN_FEATURES_DECLARED_${M_NAME})
  if((M_FEATURES OR _declared_features) AND NOT M_AUTO)
    message(FATAL_ERROR "qn_module(${M_NAME}): features need AUTO (their files are found by folder)")
  endif()
  _qn_check_features(${M_NAME} "${_dir}" "${M_FEATURES}")
  if(M_TOP_FOLDERS AND NOT M_FEATURES)
    message(FATAL_ERROR "qn_module(${M_NAME}): TOP_FOLDERS without FEATURES")
  endif()
  foreach(folder IN LISTS M_TOP_FOLDERS)
    if(NOT IS_DIRECTORY "${_dir}/${folder}")
      message(FATAL_ERROR "qn_module(${M_NAME}): TOP_FOLDERS names '${folder}', which is not a folder of the module")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QN_FEATURE_TOP_${M_NAME} ${M_TOP_FOLDERS})
  foreach(f IN LISTS M_FEATURES)
    set(_F_${f}_SOURCES)
    set(_F_${f}_UI_SOURCES)
    set(_F_${f}_DIRS)
  endforeach()
  set(_all_feature_dirs)
  if(M_AUTO)
    # Sources by folder: View/, Controller/ and UI/ folders form the UI part, TestSupport/ the
    # test doubles, everything else the core; tests are tests/<Module>/tst_*.cpp, slow ones
    # tests/<Module>/slow/tst_*.cpp. Headers are sources too, so AUTOMOC sees a gadget that
    # lives only in a header.
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${_dir}/*.cpp" "${_dir}/*.h")
    foreach(f IN LISTS _all)
      file(RELATIVE_PATH _rel "${_dir}" "${f}")
      set(_feature "")
      if(M_FEATURES)
        _qn_feature_of(${M_NAME} "${M_FEATURES}" "${_rel}" _feature)
      endif()
      if(_rel MATCHES "(^|/)TestSupport/")
        list(APPEND M_TESTSUPPORT "${f}")
        continue()
      endif()
      if(_feature)
        set(_prefix _F_${_feature}_)
        if(f MATCHES "\\.h$")
          get_filename_component(_hd "${f}" DIRECTORY)
          list(APPEND _F_${_feature}_DIRS "${_hd}")
          list(APPEND _all_feature_dirs "${_hd}")
        endif()
      else()
        set(_prefix M_)
      endif()
      if(_rel MATCHES "(^|/)(View|Controller|UI)/")
        list(APPEND ${_prefix}UI_SOURCES "${f}")
      else()
        list(APPEND ${_prefix}SOURCES "${f}")
      endif()
    endforeach()
    # Tests are tests/<Module>/tst_*.cpp or, mirroring the features, tests/<Module>/<Feature>/tst_*.cpp;
    # slow ones sit in a slow/ folder beside them. Still one runner per module.
    set(_tdir "${QN_SOURCE_ROOT}/tests/${M_NAME}")
    file(GLOB _t CONFIGURE_DEPENDS "${_tdir}/tst_*.cpp" "${_tdir}/*/tst_*.cpp")
    file(GLOB _ts CONFIGURE_DEPENDS "${_tdir}/slow/tst_*.cpp" "${_tdir}/*/slow/tst_*.cpp")
    list(FILTER _t EXCLUDE REGEX "/slow/tst_[^/]*$")
    list(APPEND M_TESTS ${_t})
    list(APPEND M_SLOW_TESTS ${_ts})
  endif()
  list(REMOVE_DUPLICATES _all_feature_dirs)
  set_property(GLOBAL PROPERTY QN_FEATURE_HEADER_DIRS_${M_NAME} ${_all_feature_dirs})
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
  # The features, lowest first: each a core library and, with views, a UI library on top, built
  # like the module's own parts. The module's top part links them all.
  set(_feature_cores)
  set(_feature_uis)
  foreach(f IN LISTS M_FEATURES)
    set(_t ${M_NAME}_${f})
    set(_fcpp ${_F_${f}_SOURCES})
    list(FILTER _fcpp INCLUDE REGEX "\\.cpp$")
    if(NOT _fcpp)
      list(APPEND _F_${f}_SOURCES "${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp")
    endif()
    set(_fdirs ${_F_${f}_DIRS})
    list(REMOVE_DUPLICATES _fdirs)
    get_property(_fdeps GLOBAL PROPERTY QN_FEATURE_DEPS_${M_NAME}_${f})
    set(_fdep_cores)
    set(_fdep_uis)
    foreach(d IN LISTS _fdeps)
      list(APPEND _fdep_cores ${M_NAME}_${d})
      if(TARGET ${M_NAME}_${d}_ui)
        list(APPEND _fdep_uis ${M_NAME}_${d}_ui)
      endif()
    endforeach()
    add_library(${_t} STATIC ${_F_${f}_SOURCES})
    set_target_properties(${_t} PROPERTIES QN_MODULE ${M_NAME} QN_FEATURE ${f})
    # A feature's headers reach the targets that link it; features link each other privately,
    # so a header of a feature not listed in DEPS is not found.
    target_include_directories(${_t} PUBLIC ${_fdirs})
    target_link_libraries(${_t} PUBLIC Qt6::Core Qt6::Network ${M_LIBS}
      PRIVATE ${M_DEPS} ${_fdep_cores} qn_warnings)
    target_precompile_headers(${_t} REUSE_FROM qn_pch)
    _qn_unity(${_t})
    list(APPEND _feature_cores ${_t})
    set(_fui_cpp ${_F_${f}_UI_SOURCES})
    list(FILTER _fui_cpp INCLUDE REGEX "\\.cpp$")
    if(_fui_cpp)
      add_library(${_t}_ui STATIC ${_F_${f}_UI_SOURCES})
      set_target_properties(${_t}_ui PROPERTIES QN_MODULE ${M_NAME} QN_FEATURE ${f})
      target_link_libraries(${_t}_ui PUBLIC ${_t} Qt6::Widgets ${M_UI_LIBS}
        PRIVATE ${M_DEPS} ${_deps_ui} ${_fdep_cores} ${_fdep_uis} qn_warnings)
      target_precompile_headers(${_t}_ui REUSE_FROM qn_ui_pch)
      _qn_unity(${_t}_ui)
      list(APPEND _feature_uis ${_t}_ui)
    elseif(_F_${f}_UI_SOURCES)
      message(FATAL_ERROR "qn_feature(${M_NAME} ${f}): UI headers without UI sources")
    endif()
  endforeach()
  if(_feature_cores)
    target_link_libraries(${M_NAME} PRIVATE ${_feature_cores})
    target_include_directories(${M_NAME} PRIVATE ${_all_feature_dirs})
    if(NOT _ui_cpp AND _feature_uis)
      list(APPEND M_UI_SOURCES "${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp")
      set(_ui_cpp ON)
    endif()
  endif()

  set(_test_libs ${M_NAME} ${_feature_cores} ${M_DEPS})
  if(_ui_cpp)
    add_library(${M_NAME}_ui STATIC ${M_UI_SOURCES})
    set_target_properties(${M_NAME} PROPERTIES QN_HAS_UI ON)
    set_target_properties(${M_NAME}_ui PROPERTIES QN_MODULE ${M_NAME})
    # The top part (registration, router target) sees every feature.
    target_include_directories(${M_NAME}_ui PRIVATE ${_private_dirs} ${_all_feature_dirs})
    target_link_libraries(${M_NAME}_ui PUBLIC ${M_NAME} Qt6::Widgets ${M_UI_LIBS}
      PRIVATE ${M_DEPS} ${_deps_ui} ${_feature_cores} ${_feature_uis} qn_warnings)
    target_precompile_headers(${M_NAME}_ui REUSE_FROM qn_ui_pch)
    _qn_unity(${M_NAME}_ui)
    list(APPEND _test_libs ${M_NAME}_ui ${_feature_uis})
  elseif(M_UI_SOURCES)
    message(FATAL_ERROR "qn_module(${M_NAME}): UI headers without UI sources")
  endif()
  list(APPEND _test_libs ${_deps_ui})

  # The module's steps of the screens walk (tests/<Module>/walk/): a library only the walk
  # program links (tests/walk), built with the tests and never part of the app. It sees what the
  # module's tests see, less the test doubles.
  if(QN_BUILD_TESTS)
    file(GLOB _walk CONFIGURE_DEPENDS "${QN_SOURCE_ROOT}/tests/${M_NAME}/walk/*.cpp" "${QN_SOURCE_ROOT}/tests/${M_NAME}/walk/*.h")
    if(_walk)
      add_library(${M_NAME}_walk STATIC ${_walk})
      set_target_properties(${M_NAME}_walk PROPERTIES QN_MODULE ${M_NAME})
      target_include_directories(${M_NAME}_walk PUBLIC "${QN_SOURCE_ROOT}/tests/${M_NAME}/walk"
        PRIVATE ${_private_dirs} ${_all_feature_dirs})
      target_link_libraries(${M_NAME}_walk PUBLIC qn_walk PRIVATE ${_test_libs} qn_warnings)
      target_precompile_headers(${M_NAME}_walk REUSE_FROM qn_ui_pch)
      _qn_unity(${M_NAME}_walk)
    endif()
  endif()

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
