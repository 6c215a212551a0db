#pragma once
// Loads the single goods of one combination order line ("VAVIrezorir.order.queryOrderItemProductInfo")
// for the combination sheet. Only the answer to the latest request is used: a sheet closed and
// opened again never shows the goods of an earlier opening. Owned by its page; main thread.

#include "ECTSGoodsCombinationModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECTSGoodsCombinationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kApiName = "VAVIrezorir.order.queryOrderItemProductInfo";
    static constexpr const char *kMalformedMessage = "组合商品信息有误，请稍后重试";

    Q_INVOKABLE explicit ECTSGoodsCombinationViewModel(QObject *parent = nullptr);

    QString orderNo;
    QString itemId;
    // Replaced by each successful load.
    QList<ECTSGoodsCombinationModel> items;

    // Success when the server answered with a list of goods (or none). A failure has shown its
    // message already: the server's (by the network layer), or kMalformedMessage when the
    // answer is not a list; errorBlock gets that message.
    void loadGoodsCombinationSuccessBlock(std::function<void()> successBlock,
                                          std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_requests;
};
