#pragma once
// "同城配送" of a cycle purchase: reads the store's city-delivery settings and, for a first send,
// the order's ship detail, then embeds the page that fits: the store's delivery service
// (ECCitySendGoodController) when it is open, else the own rider (ECCityUserSendGoodController).
// A failed settings lookup counts as closed; a failed ship-detail read leaves the page empty.
// The embedded page offers the period, sends, hands back and closes this page.
//
// Pushed by class name from the order-operation table (operations 7 and 9 of a cycle purchase)
// with "orderNo", "filterType", "indexPath" and "keyValues"; other keys are ignored. A period is
// sent again ("重新发单", deliveryOrderId) only from an in-app caller, the period's package page,
// through open(). Owns its view models and the embedded page; completions do nothing once it is
// gone. GUI thread.

#include "ECBaseCitySendGoodsController.h"
#include "QNBaseViewController.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderCityViewModel;
class ECQueryDeliveryDetailViewModel;

class ECCycleCityControlController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        QList<QNCommonCellModelPtr> keyValues;
        std::optional<QNIndexPath> indexPath;
        QString deliveryOrderId;
    };
    static ECCycleCityControlController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath", "keyValues".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCycleCityControlController(QWidget *parent = nullptr);
    ~ECCycleCityControlController() override;

    QString orderNo;
    QVariant filterType;
    QList<QNCommonCellModelPtr> keyValues;
    std::optional<QNIndexPath> indexPath;
    QString deliveryOrderId;

    ECOrderCityViewModel *viewModel();
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    // The embedded send page, once there is one.
    ECBaseCitySendGoodsController *sendPage() const { return m_sendPage; }

    void loadCityData();
    void loadDeliveryDetail();
    void setUpUI();
    void addCitySend();
    void addUserCitySend();
    void fillData(ECBaseCitySendGoodsController *page);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECOrderCityViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    bool m_hasDeliveryDetail = false;
    QPointer<ECBaseCitySendGoodsController> m_sendPage;
};
