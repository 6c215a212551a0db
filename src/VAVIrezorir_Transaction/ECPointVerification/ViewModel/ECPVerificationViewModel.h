#pragma once
// The verification page's side of a checked self-pickup record: how its goods lines and
// information rows make up the table (the goods first, then the rows grouped into sections as
// the record holds them), and the charge-off of the record. Made for a page (viewModelWithVC),
// whose request name the charge-off carries, so it ends with the page. A record without an order
// number or a self-pickup order id is never sent: the charge-off fails at once with
// kMissingOrderMessage. Main thread; blocks run on the main thread.

#include "ECPVericationGoodModel.h"
#include "ECPVerificationChargeOff.h"
#include "ECPVerificationCheckModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"

#include <QList>
#include <QString>

#include <functional>

class ECPVerificationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kMissingOrderMessage = "未获取到自提订单信息，无法核销";
    // Heights of a goods row: the row, the gap under one of several lines but the last, and the
    // after-sale view of a line under after-sale.
    static constexpr double kGoodsRowHeight = 80;
    static constexpr double kGoodsRowGap = 2;
    static constexpr double kGoodsRightHeight = 40;
    // The cell style of an image row.
    static constexpr qint64 kImageRowStyle = -6;

    Q_INVOKABLE explicit ECPVerificationViewModel(QObject *parent = nullptr);

    ECPVerificationCheckModelPtr checkModel() const { return m_checkModel; }
    void setCheckModel(const ECPVerificationCheckModelPtr &checkModel);

    // At least one section: the groups of the record's information rows.
    int numberOfSections() const;
    // Section 0: the goods lines, then the rows of group 0; section n: the rows of group n.
    int numberOfRowsInSection(int section) const;
    // Goods rows as above; image rows -1 (the table measures them); other rows their cellHeight.
    double heightForRowAtIndexPath(const QNIndexPath &indexPath) const;

    int goodsCount() const { return int(m_goods.size()); }
    // The goods line of a goods row, or null.
    ECPVericationGoodModelPtr goodsAt(const QNIndexPath &indexPath) const;
    // The information row shown at `indexPath`, or null (a goods row, or out of range).
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    // What the charge-off sends for the record: one entry with its order number and the batch's
    // ids (a batch record with ids) or the record's own id.
    QList<ECPVerificationChargeOff::Entry> chargeOffEntries() const;
    // Why the record cannot be verified (no order number or no id to send), or the empty text.
    QString chargeOffRefusal() const;

    // The charge-off; success gets "核销成功", failure the server's message (or the refusal).
    void orderVericationSuccessBlock(std::function<void(const QString &text)> successBlock,
                                     std::function<void(const QString &message)> errorBlock);

private:
    ECPVerificationCheckModelPtr m_checkModel;
    // The record's lines, each held once so the goods rows share them.
    QList<ECPVericationGoodModelPtr> m_goods;
};
