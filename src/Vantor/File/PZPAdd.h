#pragma once
// Moving values between native code and page scripts: request parameters parsed from JSON text
// with nulls made empty texts, answer bodies made text, and byte buffers as arrays of numbers.
// No state; any thread.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace PZPAdd {
// The JSON text's value with every null (at any depth) made ""; text that is not JSON gives "".
QVariant pzp_jsonObject(const QString &text);
QVariant conversationObject(const QVariant &value);
QVariant nullToString(const QVariant &value);
// A number as its decimal text, a text as it is, a map or list as compact JSON, else "".
QString pzp_converStringFromResponse(const QVariant &value);
// One number 0-255 per byte.
QVariantList toArrayBuffer(const QByteArray &data);
// Byte i is the low 8 bits of element i's integer value.
QByteArray dataWithArrayBuffer(const QVariantList &buffer);
} // namespace PZPAdd
