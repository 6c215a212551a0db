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
