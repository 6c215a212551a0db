#pragma once
// What the trade and passenger-flow view models share about their requests: the common filter
// parameters (each chosen filter option's value under its request key, then the hub's common
// parameters "bizType" and "guideWid", which win over equal keys), the parameters as the debug
// log may show them (guide ids hidden, personal numbers masked), and one POST through ECService
// whose answer is dropped once a newer request of the same kind was sent. Main thread.

#include "PZNetworkResponseModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"
#include "QNModelShape.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace ECStatisticsFlowRequest {

inline QVariant optionValue(const QVariant &value) { return value; }
inline QVariant optionValue(const QJsonValue &value) { return value.toVariant(); }

// An option without a request key or without a value is skipped: it cannot name a parameter.
template<class Option>
QVariantMap appendKeyValue(const QList<std::shared_ptr<Option>> &filtrateTypes, const QVariantMap &filtrateParam)
{
    QVariantMap params;
    for (const std::shared_ptr<Option> &option : filtrateTypes) {
        if (!option || option->requestKey.isEmpty())
            continue;
        const QVariant value = optionValue(option->value);
        if (!value.isValid() || value.isNull())
            continue;
        params.insert(option->requestKey, value);
    }
    for (auto it = filtrateParam.begin(); it != filtrateParam.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

// The parameters as one line of text for the debug log: every value under a key that names a
// user id ("guideWid", "guiderWid", "wid" …) as "***", phone and ID-card numbers masked.
QString logText(const QVariantMap &params);

using DataBlock = std::function<void(const QJsonValue &data)>;
// `toastShown`: the network layer already showed the failure (false for an answer whose
// success flag says no, which the page shows itself).
using FailBlock = std::function<void(const QString &message, bool toastShown)>;

// What an answer's data must be for the page to show it, and the page's message when it is not
// (told by the page: the network layer saw a success).
struct Shape
{
    std::function<bool(const QJsonValue &data)> readable;
    QString message;
};

// An indicator list ({indexDataList: [{id, name, value, rate, flag}]}): every indicator named,
// with its figure, the texts plain (the explanations keep their markup), at most 100 of them.
Shape indexShape(const QString &message);
// A set of lines ({data: [{name, data}]}): every line named, with its points.
const QNModelShape::Needs &linesNeeds();
bool linesReadable(const QJsonValue &data);
Shape linesShape(const QString &message);

// POST on "zodud" under the page's request name (cancelled with the page, error toast by the
// network layer). `isCurrent` is asked when the answer arrives; a stale answer calls neither
// block. An answer `shape` cannot read fails with its message.
void post(const QString &path, const QString &vcName, const QVariantMap &params, std::function<bool()> isCurrent,
          const Shape &shape, DataBlock success, FailBlock fail);

// The blocks a flow view model's caller hands in: called with no object (the answer is kept in
// the view model), or with the failure's message.
using DoneBlock = std::function<void(QObject *none)>;
using MessageBlock = std::function<void(const QString &message)>;

// One request of `kind` for `owner` (a view model, under its request name): `keep` stores the
// answer before `done` runs; a failure stores in `*errorShown` whether the network layer showed
// it before `failed` runs. Nothing runs once `owner` is gone or a newer request of `kind` went
// out, so `kind` and `errorShown` must live as long as `owner`.
void send(const QNBaseViewModel *owner, QNLatestRequest &kind, const char *path, const QVariantMap &params,
          const Shape &shape, DataBlock keep, bool *errorShown, DoneBlock done, MessageBlock failed);

} // namespace ECStatisticsFlowRequest
