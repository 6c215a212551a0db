// The response envelope and its outcome: any answer body (plain JSON, or the encrypted form
// of an encrypted request) becomes a response with a code, a message and data; only a code
// that reads as zero is a success.
#include "FuzzSupport.h"

#include "PZNetworkResponseModel.h"
#include "QNRequestResponseRefactor.h"

#include <QGuiApplication>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray body = input.rest();
    QNRequestResponseRefactor hooks;
    const std::optional<QJsonObject> envelope = hooks.responseDictionaryWithResponseObject(body, (mode & 1) ? 2 : 0);
    PZNetworkResponseModel response = PZNetworkResponseModel::modelWithResponseDictionary(envelope.value_or(QJsonObject()));
    hooks.responseModelUpdateFinishStatus(response);
    const bool succeed = response.succeed();
    (void)response.hasData();
    (void)PZNetworkResponseModel::leadingInteger(response.errcode);
    // A success has a code that reads as 0 (or none), and a body that was no JSON object
    // carries no code, message or data of its own.
    if (succeed && !response.errcode.trimmed().isEmpty() && PZNetworkResponseModel::leadingInteger(response.errcode) != 0)
        abort();
    if (!envelope && response.hasData())
        abort();
    return 0;
}
