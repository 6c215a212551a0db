#pragma once
// What one period's package tab of a cycle purchase shows and offers, without widgets: the
// package's operations the tab keeps (5 edit logistics, 9 city delivery again, 11 confirm
// delivery, 21 cancel logistics, 22 send the waybill again, 27 rider cancel, 28 rider tip) with
// the bar's button models, the rows of its first section, the notice above the bar and the rows
// handed to the city send page for a re-send. Made for the tab (viewModelWithVC). Main thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"

#include <QList>
#include <QString>

class ECCyclePurchaseLogisticsDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr qint64 EditLogisticsOperation = 5;
    static constexpr qint64 CityResendOperation = 9;
    static constexpr qint64 ConfirmReceivedOperation = 11;
    static constexpr qint64 CancelLogisticsOperation = 21;
    static constexpr qint64 RetryWaybillOperation = 22;
    static constexpr qint64 RiderCancelOperation = 27;
    static constexpr qint64 AddTipsOperation = 28;

    // One row of the package's first section.
    struct PackageRow
    {
        enum class Kind { Goods, Text, Waybill };
        Kind kind = Kind::Text;
        QString title;
        QString detail;
        double titleWidth = 0; // 0: the cell's own
        bool bottomLine = false;
        double height = 0;
    };

    Q_INVOKABLE explicit ECCyclePurchaseLogisticsDetailViewModel(QObject *parent = nullptr);

    const ECOrderBeatchLogisticsOrderModel &packInfo() const { return m_packInfo; }
    // Keeps the package and, in its order, its operations of the kept types.
    void setPackInfo(const ECOrderBeatchLogisticsOrderModel &package);
    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }

    // Whether the kept operations hold the tip (28).
    bool isHasAddTips() const;
    // One model per kept operation, titled with its name. Without the tip in list order, the last
    // one primary; with it in reverse order, the first kept operation's model (the last) primary.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;
    // The kept operation of the button model at position `position` of loadOpBtnsModel(); -1
    // outside it.
    qsizetype operationIndexOfButton(qsizetype position) const;

    bool isCityPackage() const;
    // The package has a waybill to trace: both its company code and its waybill number.
    bool hasTrace() const;

    // The notice above the bar: -1 none, else the notice view's type (1 error, 0 plain).
    int noticeType() const;

    // Section 0 by the package's state: the goods row, then its facts.
    QList<PackageRow> packageRows() const;
    // The goods row's texts: "待配送", "已配送" or nothing; "共%ld件商品".
    QString goodsStatusText() const;
    QString goodsCountText() const;

    // Appends a plain row (type "show", underlined) of `key` and `value` unless the value is empty.
    static QList<QNCommonCellModelPtr> keyValueModel(const QString &key, const QString &value,
                                                     QList<QNCommonCellModelPtr> exitArray);
    // The rows the city send page gets for this period: "配送周期", "当前期数", "配送时间" where
    // they have a value, then the order's own rows.
    QList<QNCommonCellModelPtr> cityResendKeyValues(const QString &cycleTypeName,
                                                    const QList<QNCommonCellModelPtr> &orderRows) const;

private:
    ECOrderBeatchLogisticsOrderModel m_packInfo;
    QList<ECOrderOpListModel> m_operationList;
};
