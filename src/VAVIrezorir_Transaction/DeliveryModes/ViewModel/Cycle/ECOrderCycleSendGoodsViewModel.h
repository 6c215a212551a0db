#pragma once
// The periods of an express cycle purchase for the page that ships one of them: from the ship
// detail, the packages still to ship (status 1) in the order the server lists them, or in
// re-send mode only the package being sent again; the picker's titles ("第%ld期" each, then
// "取消"), the current period (the last one offered, or the one picked) and the page's rows
// (cycle, current period, delivery times, receiver). Every ship detail rebuilds all of it.
// Values; main thread.

#include "ECOrderBeatchSendModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ECOrderCycleSendGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr qint64 kPeriodToShip = 1;

    Q_INVOKABLE explicit ECOrderCycleSendGoodsViewModel(QObject *parent = nullptr);

    QString deliveryOrderId; // set: re-send mode for that package
    QString cycleTypeName;
    QStringList cyclePurchaseMenuTitles;
    QList<ECOrderBeatchLogisticsOrderModel> usePackModes;
    std::optional<ECOrderBeatchLogisticsOrderModel> currentPackAgeModel;
    qint64 fillterSelectedIndex = 0;
    QList<QNCommonCellModelPtr> keyValues;

    const ECOrderBeatchSendModel &deliveryDetailModel() const { return m_deliveryDetailModel; }
    // Stores the reply and rebuilds the periods, the rows and the current period.
    void setDeliveryDetailModel(const ECOrderBeatchSendModel &detail);
    // Makes the offered period at `index` current; an index outside the offered periods is ignored.
    void setFillterSelectedIndex(qint64 index);
    // The current period's title, empty when no period is offered.
    QString currentTitle() const;
    bool isResend() const { return !deliveryOrderId.isEmpty(); }

    static void addCommonCellModel(const QString &key, const QString &value, bool showUnderLine, const QString &type,
                                   QList<QNCommonCellModelPtr> &toArray);

private:
    void setUpSelectedCycleNumArray();
    void fillKeyValues();
    void setCurrentFillterSelectedIndex();
    void setUpkeyValues();

    ECOrderBeatchSendModel m_deliveryDetailModel;
};
