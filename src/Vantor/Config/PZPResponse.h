#pragma once
// An answer of the container's server: the envelope's fields by name; `data` any JSON value.
// A download answer carries only `saveFullPath`.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

struct PZPResponse
{
    QString errcode;
    QString errmsg;
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data;
    QString saveFullPath;

    bool succeed() const { return errcode == QLatin1String("0"); }

    // None for anything that is not a JSON object (text, bytes or a parsed value).
    static std::optional<PZPResponse> fromJson(const QJsonValue &answer);
    static std::optional<PZPResponse> fromBytes(const QByteArray &body);
};
