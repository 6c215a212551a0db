#pragma once
// The rows of the performance and commission order list: one guide's trades (mode 0) or
// commissioned goods (mode 1), ten a page, narrowed by the filter codes and a search key. Keeps
// the filter options of the first answer that carried any, with the marks of the last
// confirmation. Only the answer to the latest request is applied. Owned by its page; main
// thread.

#include "ECPerformanceGoodModel.h"
#include "ECPerformanceOrderFilterModel.h"
#include "ECPerformanceOrderListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantMap>

class ECPerformanceOrderListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *TradeListApi = "VAVIrezorir.guide.queryGuiderTradeListForApp";
    static constexpr const char *CommissionGoodsApi = "VAVIrezorir.guide.queryCommissionGoodsListForApp";

    using QNBaseViewModel::QNBaseViewModel;

    quint64 performanceType = 0; // 0 trades, 1 commissioned goods
    ECPerformanceOrderFilterModel filterModel;
    qint64 orderSourceCode = -1; // -1: none chosen
    qint64 categoryCode = 0;     // 0: none chosen
    QString searchValue;

    const QString &guiderWid() const { return m_guiderWid; }
    // An absent id stands for the signed-in user's own "wid". Only a key for the server: it
    // answers another guide only to whoever may see that guide.
    void setGuiderWid(const QString &wid);

    // The business parameters of a page request.
    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // The records by section, null outside the list or of the other mode.
    ECPerformanceOrderListModelPtr tradeAt(int section) const;
    ECPerformanceGoodModelPtr goodAt(int section) const;

    // Applies one successful answer's data (refresh or next page); false when it does not read.
    bool applyPage(const QJsonValue &data, bool isHeader, bool *haveMore);

private:
    QString m_guiderWid;
    QNLatestRequest m_requests;
};
