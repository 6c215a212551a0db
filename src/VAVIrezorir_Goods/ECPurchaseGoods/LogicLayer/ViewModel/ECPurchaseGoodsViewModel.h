#pragma once
// The service behind one guide goods list (the list page's or the search page's): builds the
// one list request "/ec/guideGoods/queryGuideGoodsList" from the list's state (search or scan
// key, chosen sort option, filter conditions, goods id, cyclic task), pages through the answer
// and keeps the server's sort options of the latest answer. Only the answer to the latest
// request is applied. A failed request's message is shown by the network layer. Owned by its
// page; main thread.

#include "ECPurchaseGoodsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECPurchaseGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "/ec/guideGoods/queryGuideGoodsList";

    Q_INVOKABLE explicit ECPurchaseGoodsViewModel(QObject *parent = nullptr);
    ~ECPurchaseGoodsViewModel() override;

    QList<ECPurchaseFilterModel> titleModels;
    QStringList titles;
    std::optional<ECPurchaseFilterModel> didSelectedModel;
    // "searchKey" or "scanKey" of the search list; empty on the plain list.
    QVariantMap searchDic;
    QString goodsId;
    qint64 cyclicQuestId = 0;
    // The currency sign of the page's store, for the rows' price texts.
    QString currencySign = QStringLiteral("￥");

    // The list the goods filter page clears and refills in place; made empty on first read.
    std::shared_ptr<QVariantList> filterConditionList();

    QList<ECPurchaseGoodsInfoModelPtr> goodsList() const;
    ECPurchaseGoodsInfoModelPtr goodsAt(qsizetype row) const;

    // The request body (without the service's common parameters), as sent now.
    QVariantMap listParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Takes one answer's "data" as loadDatas() does on success; whether more rows remain.
    // None, and nothing changed, for an answer that is no page.
    std::optional<bool> takePage(const QJsonValue &data, bool isHeader);

private:
    std::shared_ptr<QVariantList> m_filterConditionList;
    QNLatestRequest m_requests;
};
