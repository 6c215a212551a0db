# One precompiled-header target shared by every module (REUSE_FROM), so the PCH builds once.
# Core libraries must not see Widgets, so the list holds Core/Network/Gui headers only.
add_library(qn_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(qn_pch PUBLIC Qt6::Core Qt6::Network qn_warnings)
set_target_properties(qn_pch PROPERTIES AUTOMOC OFF)
target_precompile_headers(qn_pch PRIVATE
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <QtCore/QVariantMap> <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
  <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonValue>
  <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QPointer> <QtCore/QDebug>
  <QtCore/QMetaObject> <QtCore/QMetaProperty> <QtCore/QMutex> <QtCore/QSettings>
  <functional> <memory> <optional> <vector> <string>)
