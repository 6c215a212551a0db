#pragma once
// "包裹管理" of a cycle-purchase order: one tab per period's package (the period page
// ECCyclePurchaseLogisticsDetailViewController), a badge on a period in trouble, a picker of the
// periods behind the more button once there are more than five. Every load rebuilds all tabs and
// opens the order's current period, or once (for the order detail's logistics notice) the first
// package in trouble. The period pages, the city send, edit, ship and retry pages hand back to it
// (operationCallback, refreshData); it hands the order on to the order list and detail.
//
// Pushed by class name from the order-operation table (operation 23 of a cycle purchase) with
// "orderNo", "filterType", "indexPath", "currentCycleNum" (already minus 1), "cycleTypeName" and,
// from the detail's notice, "isShowErrorType"; other keys are ignored. Owns its view models, tabs
// and picker; completions do nothing once it is gone. GUI thread.

#include "ECFilterViewController.h"
#include "ECOrderBeatchSendModel.h"
#include "QNBasePageController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECCyclePurchaseLogisticsDetailViewController;
class ECCyclePurchaseLogistcsViewModel;
class ECQueryDeliveryDetailViewModel;
class QPushButton;

class ECCyclePurchaseLogistcsViewController : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        qint64 currentCycleNum = 0;
        QString cycleTypeName;
        bool isShowErrorType = false;
    };
    static ECCyclePurchaseLogistcsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCyclePurchaseLogistcsViewController(QWidget *parent = nullptr);
    ~ECCyclePurchaseLogistcsViewController() override;

    QString orderNo;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;
    qint64 currentCycleNum = 0;
    QString cycleTypeName;
    bool isShowErrorType = false;

    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECCyclePurchaseLogistcsViewModel *logisticsViewModel();
    const QStringList &titlesArray() const { return m_titlesArray; }
    QList<ECCyclePurchaseLogisticsDetailViewController *> subViewControllersArray() const;
    ECFilterViewController *filiterViewController() const { return m_filiterViewController; }
    QPushButton *showMoreButton() const { return m_showMoreButton; }
    // The badge shown on a tab, when its package is in trouble.
    QWidget *badgeAt(int index) const;

    void loadDeliveryDetail();
    Q_INVOKABLE void refreshData();
    Q_INVOKABLE void refreshDataAndPop();
    Q_INVOKABLE void refreshOrderDetail();
    // Any hand-back reloads the tabs; its parameters are not read.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void selectMoreAction();

    // A new badge for the tab at `index`, placed on the tab bar; none when its package is fine.
    QWidget *menuViewBadgeViewAtIndex(int index);

protected:
    void viewDidLoad() override;
    void setUpUI() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadRequestDataUpToUI();
    void rebuildBadges();
    void placeBadges();
    void placeMoreButton();

    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    std::unique_ptr<ECCyclePurchaseLogistcsViewModel> m_logisticsViewModel;
    ECOrderBeatchSendModel m_detail;
    QStringList m_titlesArray;
    QList<QPointer<ECCyclePurchaseLogisticsDetailViewController>> m_subViewControllersArray;
    QList<QPointer<QWidget>> m_badges;
    QPointer<ECFilterViewController> m_filiterViewController;
    QPushButton *m_showMoreButton = nullptr;
};
