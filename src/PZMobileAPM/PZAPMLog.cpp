#include "PZAPMLog.h"

#include "PZAPMConfig.h"
#include "QNLog.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>


namespace {
// The console log is part of the developer's debug log: off unless it is asked for (--debug,
// QN_DEBUG=1, QT_LOGGING_RULES), as every upload body would otherwise flood the output.
Q_LOGGING_CATEGORY(lcApmConsole, "qn.apm.console")

const QString kApmMask = QStringLiteral("***");

bool apmSecretKey(const QString &key)
{
    static const QSet<QString> names = {
        QStringLiteral("token"),       QStringLiteral("signsalt"),  QStringLiteral("refreshtoken"),
        QStringLiteral("password"),    QStringLiteral("ldappassword"), QStringLiteral("encryptkey"),
        QStringLiteral("verifycode"),  QStringLiteral("sign"),      QStringLiteral("appkey"),
        QStringLiteral("secret"),      QStringLiteral("aeskey")};
    return names.contains(key.toLower());
}

QString apmMaskNumbers(QString text)
{
    // Mainland ID-card numbers first (they may hold a phone-like run), then mobile numbers.
    static const QRegularExpression idCard(QStringLiteral("(?<!\\d)\\d{17}[\\dXx](?![\\dXx])"));
    static const QRegularExpression phone(QStringLiteral("(?<!\\d)1[3-9]\\d{9}(?!\\d)"));
    text.replace(idCard, kApmMask);
    text.replace(phone, kApmMask);
    return text;
}

QJsonValue apmMasked(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = apmSecretKey(it.key()) ? QJsonValue(kApmMask) : apmMasked(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = apmMasked(*it);
        return array;
    }
    if (value.isString())
        return apmMaskNumbers(value.toString());
    return value;
}
} // namespace

namespace PZAPMLog {

QByteArray framed(const QString &message)
{
    return QByteArrayLiteral("\n###############\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD\xF0\x9F\x94\xADPZMobileAPM"
                             "\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD###############\n")
           + message.toUtf8() + '\n';
}

void print(const QString &message)
{
    if (!PZAPMConfig::sharedConfig().enableLog() || !lcApmConsole().isDebugEnabled())
        return;
    // The app's one masking over the whole line, and the debug log's stream (never standard
    // output, which belongs to what the app prints for its user).
    qCDebug(lcApmConsole).noquote() << QNLogging::maskSecrets(QString::fromUtf8(framed(message)));
}

QByteArray maskedJson(const QJsonValue &value)
{
    // The framework's own secret keys, then the app's masking of keys and values.
    const QJsonValue masked = QNLogging::maskSecretValues(apmMasked(value));
    QByteArray text;
    if (masked.isObject())
        text = QJsonDocument(masked.toObject()).toJson(QJsonDocument::Compact);
    else if (masked.isArray())
        text = QJsonDocument(masked.toArray()).toJson(QJsonDocument::Compact);
    else
        text = QNModelMapper::textOf(masked).toUtf8();
    return QNLogging::maskSecrets(QString::fromUtf8(text)).toUtf8();
}

QString maskedText(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            return QString::fromUtf8(maskedJson(document.object()));
        if (document.isArray())
            return QString::fromUtf8(maskedJson(document.array()));
    }
    return QNLogging::maskSecrets(apmMaskNumbers(QString::fromUtf8(bytes)));
}

} // namespace PZAPMLog
