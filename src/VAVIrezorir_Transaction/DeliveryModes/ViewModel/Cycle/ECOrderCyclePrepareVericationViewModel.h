#pragma once
// The periods of a cycle purchase collected at a pickup point, for the page that stocks up or
// verifies one of them: the periods in the state the page acts on (1 waiting for stock-up, 2
// waiting for verification) in the order the order lists them, the picker's titles ("第%ld期"
// each, then "取消"), the current period (the last one offered, or the one picked) and the rows
// it fills ("当前期数", "送达时间", "提货时间"). On confirmation it loads the order's ship detail to
// find the self-pickup order of the current period's package. Made for a page (viewModelWithVC);
// only the answer to the latest ship-detail request is applied. Main thread.

#include "ECOrderBeatchSendModel.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ECOrderCyclePrepareVericationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryDeliveryDetailPath = "ec/order/queryDeliveryDetail";
    using TextBlock = std::function<void(const QString &text)>;

    Q_INVOKABLE explicit ECOrderCyclePrepareVericationViewModel(QObject *parent = nullptr);

    QString orderNo;
    qint64 packageStatus = 0; // the page's type: 1 stock-up, 2 verification
    ECOrderGoodsPromotionInfoModel goodsPromotionInfo;
    QStringList cyclePurchaseMenuTitles;
    QList<CyclePackageInfo> usePackModes;
    std::optional<CyclePackageInfo> currentPackAgeModel;
    qint64 fillterSelectedIndex = 0;
    ECOrderBeatchSendModel beatchSendModelDetail;

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    // Keeps the page's very rows and fills their values from the current period.
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);
    void setUpkeyValues(const QList<QNCommonCellModelPtr> &rows);
    void setUpSelectedCycleNumArray();
    void setCurrentFillterSelectedIndex();
    // Makes the offered period at `index` current; an index outside the offered periods is ignored.
    void setFillterSelectedIndex(qint64 index);
    // The current period's title, empty when no period is offered.
    QString currentTitle() const;

    // Success gets an empty text; failure the response's message.
    void loadSendGoodsDetailSuccess(TextBlock successBlock, TextBlock errorBlock);
    bool hasSendGoodsDetail() const { return m_hasDetail; }
    // The self-pickup order id of the current period's package in the loaded ship detail.
    std::optional<QString> getDeliveryOrderId() const;

private:
    QList<QNCommonCellModelPtr> m_keyValues;
    QNLatestRequest m_requests;
    bool m_hasDetail = false;
};
