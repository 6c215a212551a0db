#include "PZPResponse.h"

#include "QNModelMapper.h"

#include <QJsonDocument>

std::optional<PZPResponse> PZPResponse::fromJson(const QJsonValue &answer)
{
    if (!answer.isObject())
        return std::nullopt;
    const QJsonObject object = answer.toObject();
    PZPResponse response;
    // A number becomes its decimal text: the number 0 is success, "00" is not.
    response.errcode = object.contains(QLatin1String("errcode")) ? QNModelMapper::textOf(object.value(QLatin1String("errcode")))
                                                                  : QString();
    response.errmsg = QNModelMapper::textOf(object.value(QLatin1String("errmsg")));
    response.globalTicket = QNModelMapper::textOf(object.value(QLatin1String("globalTicket")));
    response.monitorTrackId = QNModelMapper::textOf(object.value(QLatin1String("monitorTrackId")));
    response.data = object.value(QLatin1String("data"));
    return response;
}

std::optional<PZPResponse> PZPResponse::fromBytes(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}
