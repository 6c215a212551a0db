#pragma once
// A server answer's body as the app's request hooks read it: the envelope (plain JSON) split
// into the response's code, message and data.

#include "PZNetworkResponseModel.h"
#include "QNRequestResponseRefactor.h"

#include <QByteArray>
#include <QJsonObject>

namespace qnfuzz {

inline PZNetworkResponseModel answerOf(const QByteArray &body)
{
    QNRequestResponseRefactor hooks;
    PZNetworkResponseModel response = PZNetworkResponseModel::modelWithResponseDictionary(
        hooks.responseDictionaryWithResponseObject(body, 0).value_or(QJsonObject()));
    hooks.responseModelUpdateFinishStatus(response);
    return response;
}

} // namespace qnfuzz
