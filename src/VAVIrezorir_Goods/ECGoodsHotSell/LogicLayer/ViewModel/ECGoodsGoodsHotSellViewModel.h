#pragma once
// The service behind the hot-selling ranking: the server's sort choices with the fiscal-year
// cycle text ("VAVIrezorir.workbench.queryGoodsSortList"), then the ranked goods page by page
// under the chosen choice and direction ("VAVIrezorir.workbench.queryGoodsRankList", 20 a page).
// Without any sort choice the rank request carries no "orderBy". Only the answer to the latest
// rank request is applied. Failures are told by the network layer. Owned by its page; main
// thread.

#include "ECGoodsGoodsHotModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECGoodsGoodsHotSellViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SortListApi = "VAVIrezorir.workbench.queryGoodsSortList";
    static constexpr const char *RankListApi = "VAVIrezorir.workbench.queryGoodsRankList";
    static constexpr int kRankPageSize = 20;

    Q_INVOKABLE explicit ECGoodsGoodsHotSellViewModel(QObject *parent = nullptr);
    ~ECGoodsGoodsHotSellViewModel() override;

    QList<ECGoodsGoodsHotSortModel> sortsArray;
    QStringList sortsTitles;
    QString fiscalYearCycle;
    int sortIndex = 0;
    // 2 descending, 1 ascending; 0 until the sort bar reports its first choice.
    quint64 sortType = 0;
    QString currencySign = QStringLiteral("￥");

    QList<ECGoodsGoodsHotModelPtr> goodsList() const;
    ECGoodsGoodsHotModelPtr goodsAt(qsizetype row) const;
    // The chosen choice; none when the server offered none.
    std::optional<ECGoodsGoodsHotSortModel> chosenSort() const;

    void queryGoodsSortListSuccess(std::function<void()> success, std::function<void(const QString &)> error);
    static QString sortListMalformedText() { return QStringLiteral("热销排序数据有误，请稍后重试"); }
    // Takes the sort-list answer's "data"; false (nothing taken) for one that cannot be read.
    bool takeSortList(const QJsonValue &data);
    QVariantMap getPageBeanParamIsHeader(bool isHeader) const;
    QVariantMap rankParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::optional<bool> takePage(const QJsonValue &data, bool isHeader);

private:
    QNLatestRequest m_requests;
};
