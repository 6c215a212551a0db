#pragma once
// The goods lookup behind the counter's code scan: each code, scanned or typed, is a goods
// search by SKU bar code. One match becomes singleGoodsModel, several become goodsList (the
// first page, at most 10). Only the answer to the latest query counts. Owned by its scan page;
// main thread.

#include "ECSelectedGoodsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ECOpenBillScanGoodsCodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SearchApi = "ZODud.billing.searchGoodsForApp";
    static constexpr const char *UnreadableMessage = "商品数据有误，请稍后重试";

    enum class Outcome { Single, Several, None, Failed };
    using QueryBlock = std::function<void(Outcome outcome, const QString &message)>;

    Q_INVOKABLE explicit ECOpenBillScanGoodsCodeViewModel(QObject *parent = nullptr);

    QString skuBarCode;
    QList<ECSelectedGoodsModel> goodsList;
    std::shared_ptr<ECSelectedGoodsModel> singleGoodsModel;

    // Looks skuBarCode up; `done` gets the outcome (Failed with the server's message). The
    // outcome follows the answer's totalCount, not the length of its page.
    void queryBarGoods(QueryBlock done);

private:
    QNLatestRequest m_requests;
};
