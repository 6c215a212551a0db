#pragma once
// What the logistics edit page sends for one shipped express package: the package, whether it
// now travels with logistics, and then the courier company and waybill number; the rows the page
// lists under the form; the page's two bottom buttons. Made for a page (viewModelWithVC), whose
// request name the update carries so it is cancelled with the page. Main thread; blocks run on
// the main thread.

#include "ECExpressesModel.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class ECEditLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute UpdateDeliveryOrderPath{"ec/order/updateDeliveryOrder"};

    Q_INVOKABLE explicit ECEditLogisticsViewModel(QObject *parent = nullptr);

    bool isNeedLogistics = false;
    QString orderNo;
    QString ID;         // the package's id
    QString deliveryNo; // the new waybill number
    ECExpressesModel expressesModel;
    // Not filled by the page and never sent.
    QVariantList deliveryOrderItemList;

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    // Keeps the rows; the last one draws no separator.
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);

    // The update's business keys: "id" and "orderNo" when known, "isNeedLogistics" always, and
    // only with logistics "deliveryNo", "deliveryCompanyCode" and "deliveryCompanyName".
    QVariantMap params() const;

    // Success gets "修改成功". A failed request hands on the server's message (already shown by the
    // network layer); an answer whose success flag says no hands on its reason, else "修改失败".
    // A lost answer is judged by the package the ship detail lists again: carrying what was sent,
    // it ends as a success (with the toast "网络异常，已刷新最新状态"); not, the engine's failure
    // text is handed on and a resend keeps the request id.
    void updateDeliveryOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                         std::function<void(const QString &message)> errorBlock);
    // Whether `packages` show the update `sent` made (Unknown when its package is not listed).
    static ECChangeRequest::Found foundAfterUpdate(const QVariantMap &sent,
                                                   const QList<ECOrderBeatchLogisticsOrderModel> &packages);

    // "取消" (plain) and "保存" (primary).
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;

private:
    QList<QNCommonCellModelPtr> m_keyValues;
    ECChangeAction m_updateAction;
};
