#pragma once
// The city send of an ordinary order (operation 7, "拆包发货") or its repeated dispatch
// (operation 9, "重新发单"): it first looks up the store's city-delivery settings, then, on success
// and on failure alike, loads the order's packages (waiting ones for a send, shipped ones for a
// re-send) and shows one tab per package: the delivery service's page when the store has it
// switched on, else the own rider's page (always the own rider's after a failed lookup). An
// order without packages gets one tab "包裹1" with the goods not yet delivered. A tab's send
// closes this page too.
//
// Opened by class name with "orderNo", "filterType", "indexPath", "expectDeliveryTime" and
// "isRecreate" only (handOffParameters); other keys are ignored. The two requests run one after
// the other; their completions are bound to the page. GUI thread.

#include "QNBasePageController.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderCityViewModel;
class ECQueryDeliveryDetailViewModel;

class ECCitySendPackageManageController : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        QString expectDeliveryTime;
        bool isRecreate = false;
    };
    static ECCitySendPackageManageController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCitySendPackageManageController(QWidget *parent = nullptr);
    ~ECCitySendPackageManageController() override;

    QString orderNo;
    std::optional<QNIndexPath> indexPath;
    QVariant filterType;
    QString expectDeliveryTime;
    bool isRecreate = false;

    // Made on first use for this page: the settings lookup, and the packages.
    ECOrderCityViewModel *viewModel();
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    QStringList &titlesArray() { return m_titlesArray; }
    QList<QWidget *> subViewControllersArray() const;

    void loadDeliveryCompany();
    void loadDeliveryDetail();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override { return subViewControllersArray(); }

private:
    void buildTabs();

    std::unique_ptr<ECOrderCityViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    QStringList m_titlesArray;
    QList<QPointer<QWidget>> m_subViewControllersArray;
};
