#pragma once
// Decides what an operation offered on an order does when the merchant taps it: names the page
// to open with its parameter keys (reported at once, type 0), asks the merchant to confirm and
// reports the confirmation (type 1), or says the operation is not supported. It sends no request:
// the owner page opens the named page (QNJumpVCViewModel) or sends the confirmed operation's
// request. The order list and the order detail own one each (isDetail tells which order shape
// they hand over); it keeps only the last dispatch. Owned by its page; GUI thread. A pending
// confirmation holds it weakly: once the owner is gone the answer reports to nobody.
//
// Parameter values: "orderModel" an ECOrderModel, "deliveryDetail" an ECOrderDeliveryDetailModel,
// "indexPath" a QNIndexPath (row 0 of the order's section), "opListModel" an ECOrderOpListModel,
// "goodsPromotionInfo" an ECOrderGoodsPromotionInfoModel, "keyValues" a
// QList<QNCommonCellModelPtr>; numbers are qint64, flags bool, texts QString; "filterType" is
// whatever the owner set.

#include "ECOrderModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewModel.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOrderOpBtnListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    enum ReportType : quint64 { OpenPage = 0, Confirmed = 1 };
    // type, page class name ("" for a confirmation), parameters (empty for a confirmation), entry.
    using OpCompleteBlock = std::function<void(quint64 type, const QString &vcName, const QVariantMap &parameter,
                                               const ECOrderOpListModel &opListModel)>;

    Q_INVOKABLE explicit ECOrderOpBtnListViewModel(QObject *parent = nullptr);

    bool isDetail = false;       // set once by the owner: the detail page hands over detail data
    QVariant filterType;         // the owner's current tab value, passed on unchanged
    OpCompleteBlock completeBlock; // of the latest dispatch
    ECOrderOpListModel opListModel; // the entry of the latest dispatch
    ECOrderModel model;          // the order of the latest dispatch

    // Dispatches `opListModel` of `model`, whose row sits in `section`. `parameter`, when given,
    // receives the dispatcher's keys (which replace the caller's of the same name). A null
    // completion shows alerts and toasts as usual and reports to nobody.
    void opAction(const ECOrderOpListModel &opListModel, const ECOrderModel &model, qint64 section,
                  const std::optional<QVariantMap> &parameter, OpCompleteBlock completeBlock);

    // The page a tap on `entry` of the list-shaped `order` (both as the server sends them)
    // names, or "" when the operation opens no page (it confirms, toasts or asks first). Lets
    // a check walk every operation of an order answer without a page around it.
    Q_INVOKABLE QString pageOfOperation(const QVariantMap &entry, const QVariantMap &order);

    // Whether shipping this pre-sale order now is early and needs the merchant's word first.
    bool cancleDeliveryinAdvance(const ECOrderModel &model, const ECOrderOpListModel &opListModel) const;

    // The values that sit in different places in the list and the detail shape.
    qint64 paymentStatusOf(const ECOrderModel &order) const;
    qint64 deliveryTypeOf(const ECOrderModel &order) const;
    QString expectDeliveryTimeOf(const ECOrderModel &order) const;

private:
    void report(quint64 type, const QString &vcName, const QVariantMap &parameter);
    void openPage(const QString &vcName, const QVariantMap &parameter);
    // A system alert with `title`, no message, `cancel` and one further button that confirms.
    void confirm(const QString &title, const QString &cancel, const QString &button);
    void confirmExtendReceipt();
    void prescription(QVariantMap parameter);
    static void toast(const QString &message);
};
