# Precompiled headers, each built once and reused (REUSE_FROM) by every target of its kind:
#   qn_pch       core libraries (Core/Network only: a core library must not see Widgets)
#   qn_ui_pch    UI libraries: the core list plus the widget classes views use most
#   qn_test_pch  test runners and test support: the UI list plus QtTest
# A consumer must be compiled with the same Qt module macros as its header's target, so every
# UI target links Widgets and every test target links Widgets, Test and Network.
set(_qn_core_headers
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <QtCore/QVariantMap> <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
  <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonValue>
  <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QPointer> <QtCore/QDebug>
  <QtCore/QMetaObject> <QtCore/QMetaProperty> <QtCore/QMutex> <QtCore/QSettings>
  <functional> <memory> <optional> <vector> <string>)
set(_qn_ui_headers
  <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QPixmap> <QtGui/QImage>
  <QtGui/QMouseEvent> <QtGui/QPainterPath> <QtGui/QFontMetricsF>
  <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QLineEdit>
  <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QScrollArea> <QtWidgets/QApplication>)

if(QN_PCH_MINIMAL)
  # Small projects that only exercise the module rules.
  set(_qn_core_headers <QtCore/QString>)
  set(_qn_ui_headers)
endif()

add_library(qn_pch STATIC ${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp)
target_link_libraries(qn_pch PUBLIC Qt6::Core Qt6::Network qn_warnings)
set_target_properties(qn_pch PROPERTIES AUTOMOC OFF)
target_precompile_headers(qn_pch PRIVATE ${_qn_core_headers})

add_library(qn_ui_pch STATIC ${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp)
target_link_libraries(qn_ui_pch PUBLIC Qt6::Core Qt6::Network Qt6::Widgets qn_warnings)
set_target_properties(qn_ui_pch PROPERTIES AUTOMOC OFF)
target_precompile_headers(qn_ui_pch PRIVATE ${_qn_core_headers} ${_qn_ui_headers})

add_library(qn_test_pch STATIC ${QN_SOURCE_ROOT}/cmake/pch_dummy.cpp)
target_link_libraries(qn_test_pch PUBLIC Qt6::Core Qt6::Network Qt6::Widgets Qt6::Test qn_warnings)
set_target_properties(qn_test_pch PROPERTIES AUTOMOC OFF)
target_precompile_headers(qn_test_pch PRIVATE ${_qn_core_headers} ${_qn_ui_headers}
  <QtTest/QTest> <QtTest/QSignalSpy> <QtCore/QTemporaryDir>)

# The compiler cache must not tie objects to one clone. A precompiled header embeds its clone's
# paths, so it is built locally every time (no launcher) and objects that use it are looked up
# by a checksum of what the header is made of (ccache's pch_external_checksum reads
# "<header>.sum"): the header lists, the compiler, the flags, and the Qt and C++ library
# headers' versions. Any clone of the same commit on this machine then hits the same objects.
set(_qn_pch_stamp "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}|${CMAKE_CXX_FLAGS}|${CMAKE_BUILD_TYPE}|${CMAKE_CXX_STANDARD}|${QN_DEBUG_INFO}|Qt ${Qt6_VERSION}")
get_target_property(_qn_qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(_qn_probes)
foreach(_qn_dir IN LISTS _qn_qt_includes)
  list(APPEND _qn_probes "${_qn_dir}/QtCore/qconfig.h" "${_qn_dir}/qconfig.h")
endforeach()
file(GLOB _qn_cxx_config /usr/include/*/c++/*/bits/c++config.h)
foreach(_qn_file IN LISTS _qn_probes _qn_cxx_config)
  if(EXISTS "${_qn_file}")
    file(TIMESTAMP "${_qn_file}" _qn_time "%s" UTC)
    string(APPEND _qn_pch_stamp "|${_qn_file}@${_qn_time}")
  endif()
endforeach()
foreach(_qn_target qn_pch qn_ui_pch qn_test_pch)
  set_target_properties(${_qn_target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  get_target_property(_qn_headers ${_qn_target} PRECOMPILE_HEADERS)
  string(SHA256 _qn_sum "${_qn_pch_stamp}|${_qn_target}|${_qn_headers}")
  foreach(_qn_ext pch gch)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${_qn_target}.dir/cmake_pch.hxx.${_qn_ext}.sum"
      CONTENT "${_qn_sum}\n")
  endforeach()
endforeach()
