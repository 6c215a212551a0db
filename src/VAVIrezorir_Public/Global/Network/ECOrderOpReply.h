#pragma once
// How e-commerce pages read an answer that the network layer already called a success: a
// "success", "result" or "isSucceed" flag that is present in the answer's data (or envelope) but
// false turns it into a failure, and the failure's text is the first non-empty of the answer's
// reason, its message (unless it is the envelope's plain "ok") and the caller's fallback.
// Stateless; any thread.

#include "PZNetworkResponseModel.h"

#include <QJsonObject>
#include <QString>

class ECOrderOpReply
{
public:
    // Whether a flag present in `object` says the operation did not happen. Only a scalar is a
    // flag: some answers carry their payload under "result".
    static bool flagRefuses(const QJsonObject &object)
    {
        for (const char *key : {"success", "result", "isSucceed"}) {
            if (isFalse(object.value(QLatin1String(key))))
                return true;
        }
        return false;
    }
    // false, the number 0, or the texts "false" / "0".
    static bool isFalse(const QJsonValue &flag)
    {
        if (flag.isBool())
            return !flag.toBool();
        if (flag.isDouble())
            return flag.toDouble() == 0;
        if (flag.isString()) {
            const QString text = flag.toString().trimmed();
            return text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0");
        }
        return false;
    }
    static bool refused(const PZNetworkResponseModel &response)
    {
        return flagRefuses(response.data.toObject()) || flagRefuses(response.responseDictionary);
    }
    // true, a non-zero number, or the texts "true" / "1".
    static bool isTrue(const QJsonValue &flag)
    {
        if (flag.isBool())
            return flag.toBool();
        if (flag.isDouble())
            return flag.toDouble() != 0;
        if (flag.isString()) {
            const QString text = flag.toString().trimmed();
            return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
        }
        return false;
    }
    static QString failureText(const PZNetworkResponseModel &response, const QString &fallback,
                               const char *reasonKey = "failReason")
    {
        const QJsonValue reason = response.data.toObject().value(QLatin1String(reasonKey));
        if (reason.isString() && !reason.toString().trimmed().isEmpty())
            return reason.toString();
        // A successful envelope's own word ("ok", "success") is no reason to show.
        const QString message = response.message.trimmed();
        if (!message.isEmpty() && message.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0
            && message.compare(QLatin1String("success"), Qt::CaseInsensitive) != 0)
            return response.message;
        return fallback;
    }
};
