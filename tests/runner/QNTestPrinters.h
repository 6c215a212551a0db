#pragma once
// How QCOMPARE prints optional values on failure. Shared, because a module's test files build
// as one translation unit and a specialisation may be defined only once there.

#include <QtTest/qtest.h>

#include <QByteArray>
#include <QString>

#include <optional>

namespace QTest {
template <>
inline char *toString(const std::optional<QByteArray> &value)
{
    return value ? toString(value->toHex()) : qstrdup("none");
}
template <>
inline char *toString(const std::optional<QString> &value)
{
    return value ? toString(*value) : qstrdup("none");
}
} // namespace QTest
