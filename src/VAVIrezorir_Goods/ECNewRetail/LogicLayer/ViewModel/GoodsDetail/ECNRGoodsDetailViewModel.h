#pragma once
// The goods detail page's request and record: "VAVIrezorir.goods.queryGoodsDetail" for one goods
// item (its answer mapped into goodsDetailModel) and the shelf right of the signed-in user,
// which only gates the interface (the gateway checks it on every shelf change). Only the answer
// to the latest request applies. Owned by its page, whose request name it carries; main thread.

#include "ECNRGoodsDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class ECNRGoodsDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QJsonValue &data)>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECNRGoodsDetailViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    // The currency sign of the page's store, for the record's price text.
    QString currencySign = QStringLiteral("￥");
    // Set by the detail request; none before its first success.
    std::optional<ECNRGoodsDetailModel> goodsDetailModel;

    // Failure toasts come from the request layer; the error block gets the answer's message.
    void queryGoodsDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

    // The rights text holds "zoDud#work.newretailgoods" (a substring test).
    static bool hasOpAuth();

private:
    QNLatestRequest m_requests;
};
