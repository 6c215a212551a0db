#pragma once
// The multi-goods share list: the goods being shared first, then the merchant's goods (or the
// guide's goods in guide mode) page by page, and the chosen goods in the order chosen. A
// sellable default goods is chosen from the start and stays chosen across refreshes. Only the
// answer to the latest load is applied. Owned by its page; main thread.

#include "ECShareGoodsDefaultModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QVariantList>
#include <memory>

using ECShareGoodsDefaultModelPtr = std::shared_ptr<ECShareGoodsDefaultModel>;

class ECMoreGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *GoodsListPath = "/ec/goods/queryGoodsList";
    static constexpr const char *GuideGoodsListPath = "/ec/guideGoods/queryGuideGoodsList";
    static constexpr int MaxSelection = 5;

    Q_INVOKABLE explicit ECMoreGoodsViewModel(QObject *parent = nullptr);

    bool isGuide = false;
    qint64 cyclicQuestId = 0;
    QList<ECShareGoodsDefaultModelPtr> selectArrays;

    ECShareGoodsDefaultModelPtr detaultGoodsModel() const { return m_default; }
    void setDetaultGoodsModel(const ECShareGoodsDefaultModel &model);
    // The list holds only the default goods again; only a sellable default stays chosen.
    void resetData();
    QVariantList selectGoodsIds() const;
    ECShareGoodsDefaultModelPtr goodsAt(qsizetype row) const;
    // Rows loaded from the server (the list less the default row).
    qsizetype loadedCount() const { return qMax<qsizetype>(0, dataList().size() - 1); }

    qint64 getPageIndexWithIsHeader(bool isHeader) const;
    QVariantMap listParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void loadDataContentDefaultGoods(const QList<ECShareGoodsDefaultModelPtr> &page);

private:
    ECShareGoodsDefaultModelPtr m_default = std::make_shared<ECShareGoodsDefaultModel>();
    QNLatestRequest m_requests;
};
