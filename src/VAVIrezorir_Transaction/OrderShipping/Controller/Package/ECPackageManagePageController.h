#pragma once
// "包裹管理": the packages of an order shipped by express, one tab per package. A package whose
// logistics order failed (logisticsStatus 2, 6 or 7) opens as the edit and re-send tab
// (ECSinglePackageEditController), every other package as its information tab
// (ECSinglePackageInfoController). Tabs are titled with the package's name, else "包裹N"; with a
// single package the tab row is folded away. Tabs in state 2 or 7 carry a warning badge.
//
// Opened by class name from the order operations 10, 13 and 23 with "orderNo", "filterType" and
// "indexPath"; the order detail's logistics notice adds "isShowErrorType", which selects the first
// failed package once. Other keys are ignored. Pages that changed the order's logistics name this
// page in their hand-back (operationCallback) and it reads the packages again; a change made on
// one of its tabs (refreshData) also hands the order back to the order list and the order detail.
//
// Owns its query view model and its tab pages (rebuilt on every load: a tab that was shown is
// made anew, one never shown is handed the new package when it opens as the same kind of tab);
// completions are bound to the page. GUI thread.

#include "ECOrderBeatchSendModel.h"
#include "ECPackageTabsPage.h"
#include "QNBasePageController.h"
#include "QNIndexPath.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECQueryDeliveryDetailViewModel;
class QLabel;

class ECPackageManagePageController : public QNBasePageController
{
    Q_OBJECT

public:
    using Args = ECPackageTabsArgs;
    static ECPackageManagePageController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath", "isShowErrorType".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPackageManagePageController(QWidget *parent = nullptr);
    ~ECPackageManagePageController() override;

    QString orderNo;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;
    bool isShowErrorType = false;

    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    QStringList titlesArray;
    QList<QWidget *> subViewControllersArray;

    void loadDeliveryDetail();
    void loadRequestDataUpToUI();
    // The warning badge of tab `index`, or none.
    QLabel *badgeViewAtIndex(int index) const;
    // The drawn width of a tab title.
    static double getWidth(const QString &title);

    // A page that changed this order's logistics: read the packages again.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    // After a change made on a tab: read again and tell the order list and the order detail.
    Q_INVOKABLE void refreshData();
    void refreshOrderDetail();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildBadges();
    void layoutBadges();

    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    QList<QPointer<QLabel>> m_badges; // by tab; null where a tab has none
    // The titles' drawn widths, measured once (every load places its badges again).
    QHash<QString, double> m_titleWidths;
};
