/*
 * Reads loosely typed JSON request values as text, whole numbers or page bounds, and wraps results
 * in one envelope. Bad input ends in a fallback, an empty value or no page, and no state is kept
 * between calls.
 */
#include "SandboxJsonText.h"

#include "SandboxGateway.h"

#include <QDir>

#include <QFile>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>

namespace SandboxJsonText {
QString text(const QJsonValue &value, int digits)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // An integer held as LongLong is printed from there, since a double rounds digits past
        // 2^53: 9007199254740993 stays exact.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        const double d = value.toDouble();
        // The bound stays below 2^63, about 9.22e18, so the cast fits: 3.0 prints as "3", while
        // 1e19 goes on to the 'g' format.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return QString::number(d, 'g', digits);
    }
    default:
        return QString();
    }
}

qint64 integer(const QJsonValue &value, qint64 otherwise)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // 2.5 casts to 2, compares unequal and gives `otherwise`.
        return number == double(qint64(number)) ? qint64(number) : otherwise;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? number : otherwise;
    }
    return otherwise;
}

std::optional<Page> page(const QJsonObject &param)
{
    const QJsonValue size = param.value(QStringLiteral("pageSize"));
    const QJsonValue index = param.value(QStringLiteral("pageIndex"));
    // Only an absent field gets the default; one that is present but unreadable becomes 0 and
    // fails the range test, so "abc" or null yields no page.
    const Page page{size.isUndefined() ? 10 : integer(size, 0), index.isUndefined() ? 1 : integer(index, 0)};
    if (page.size < 1 || page.size > 50 || page.index < 1)
        return std::nullopt;
    return page;
}

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject error(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject success(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

QByteArray answerBody(const QJsonObject &envelope, const QString &gatewayAddress)
{
    QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    // Replacing in the finished bytes reaches the marker at any depth of the envelope.
    if (!gatewayAddress.isEmpty())
        body.replace(SandboxGateway::GatewayAddressMarker, gatewayAddress.toUtf8());
    return body;
}
QHash<QString, QString> storeRights(const QString &fixturesDir)
{
    QHash<QString, QString> rights;
    const QJsonObject auth = readObject(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
    // An answer without "keys" leaves its store an empty text, in which no right can be found.
    for (auto it = answers.begin(); it != answers.end(); ++it)
        rights.insert(it.key(), it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString());
    return rights;
}

} // namespace SandboxJsonText
