#pragma once
// The page "包裹管理" of a city-delivery order: one tab per package. It first looks up the store's
// city-delivery settings, then (on success and on failure alike) the order's shipped packages; a
// package marked for re-send opens the package city send page in its tab (by the store's
// delivery service when it is on, else by the own rider), every other package an
// ECCitySinglePackageInfoController with its goods, rows, rider, trace and operations.
//
// Opened by class name from the order-operation table (operation 23 of a city-delivery order)
// with "orderNo", "filterType", "indexPath" and, from the order detail's notice,
// "isShowErrorType"; other keys are ignored. refreshData() hands the order back to the order list
// and detail and then leaves to the page that opened this one, found by identity;
// refreshDataNoPop() rebuilds the tabs (the tip sheet calls it through the meta-object). Owns its
// view models and tabs; completions are bound to the page. GUI thread.

#include "ECPackageTabsPage.h"
#include "QNBasePageController.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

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
struct QNCommonCellModel;

class ECCityPackageManagePageController : public QNBasePageController
{
    Q_OBJECT
public:
    using Args = ECPackageTabsArgs;
    static ECCityPackageManagePageController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath", "isShowErrorType".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCityPackageManagePageController(QWidget *parent = nullptr);
    ~ECCityPackageManagePageController() override;

    QString orderNo;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;
    bool isShowErrorType = false; // accepted from the opener, not read

    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECOrderCityViewModel *cityViewModel();
    QStringList titlesArray() const { return m_titlesArray; }
    QList<QWidget *> subViewControllersArray() const;

    void loadCityData();
    void loadDeliveryDetail();
    void loadRequestDataUpToUI();
    // A copy of `rows` with a "配送时间" row appended when `expectDeliveryTime` is not empty.
    static QList<std::shared_ptr<QNCommonCellModel>> addExpectDeliveryTimeKeyValue(
        const QList<std::shared_ptr<QNCommonCellModel>> &rows, const QString &expectDeliveryTime);

    // Hands the order back, then leaves.
    Q_INVOKABLE void refreshData();
    // Rebuilds the tabs from a new load.
    Q_INVOKABLE void refreshDataNoPop();
    void refreshOrderDetail();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override { return subViewControllersArray(); }

private:
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    std::unique_ptr<ECOrderCityViewModel> m_cityViewModel;
    QStringList m_titlesArray;
    QList<QPointer<QWidget>> m_subViewControllersArray;
    // Each load chain's number: the answers of an earlier chain build no tabs.
    QNLatestRequest m_loadRequests;
    bool m_leaving = false;
};
