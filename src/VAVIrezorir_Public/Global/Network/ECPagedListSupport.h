#pragma once
// The rows and the page requests of the paged list view models. A request goes through ECService
// and only the answer to the model's latest request is applied (an answer overtaken by a later
// request, or arriving after the model went away, calls neither block). With `apply`, a data
// that is no object is a malformed answer: errorBlock, the rows stay; otherwise `apply` turns the
// data object into rows and answers whether more follow, which completeBlock gets. With `read`
// (lists that count their rows in "totalCount"), a data `read` refuses shows the list's own
// message and calls errorBlock; otherwise completeBlock learns whether fewer rows than
// `totalCount` are held. `requests` and `totalCount` are the model's own members, so they live
// as long as the model does. Static helpers for the models' main thread.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

class ECPagedListSupport
{
public:
    using Apply = std::function<bool(const QJsonObject &data)>;
    // Takes one answer's "data" (possibly missing) into the rows; false when it cannot be read,
    // with nothing changed.
    using Read = std::function<bool(const QJsonValue &data)>;
    // Takes one answer's "data" (possibly missing) into the rows and answers whether more
    // follow; nothing when it cannot be read, with nothing changed.
    using Settle = std::function<std::optional<bool>(const QJsonValue &data)>;

    // The row model at `index` as the list's row type, or null outside the rows.
    template<class Row>
    static std::shared_ptr<Row> rowAt(const QNBaseViewModel &model, qsizetype index)
    {
        if (index < 0 || index >= model.dataList().size())
            return {};
        return std::static_pointer_cast<Row>(model.dataList().at(index));
    }

    // To a lumexor api name.
    static void postWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &apiName,
                                   const QVariantMap &params, Apply apply, QNBaseViewModel::CompleteBlock completeBlock,
                                   QNBaseViewModel::ErrorBlock errorBlock);
    // To a gateway path.
    static void postWithUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &path,
                            const QVariantMap &params, Apply apply, QNBaseViewModel::CompleteBlock completeBlock,
                            QNBaseViewModel::ErrorBlock errorBlock);
    // To a gateway path, for a list that pages by its own rule: a data `settle` cannot read
    // shows `malformedMessage` and calls errorBlock.
    static void postSettledWithUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &path,
                                   const QVariantMap &params, Settle settle, const QString &malformedMessage,
                                   QNBaseViewModel::CompleteBlock completeBlock,
                                   QNBaseViewModel::ErrorBlock errorBlock);
    // The same to a lumexor api name.
    static void postSettledWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &apiName,
                                          const QVariantMap &params, Settle settle, const QString &malformedMessage,
                                          QNBaseViewModel::CompleteBlock completeBlock,
                                          QNBaseViewModel::ErrorBlock errorBlock);
    // To a lumexor api name, for a list read with `read` against the model's `totalCount`.
    static void postCountedWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &apiName,
                                          const QVariantMap &params, Read read, const qint64 &totalCount,
                                          const QString &malformedMessage,
                                          QNBaseViewModel::CompleteBlock completeBlock,
                                          QNBaseViewModel::ErrorBlock errorBlock);
};
