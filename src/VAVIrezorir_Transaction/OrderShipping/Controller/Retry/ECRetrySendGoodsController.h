#pragma once
// The page "重新发单": sends a package's waybill order to the platform again. It loads the
// order's ship detail, picks the package (the one named by packageID, else the first), shows its
// goods (only when a package was named), the embedded logistics form filled for an electronic
// waybill with the package's sender, and the package's facts; the bar's button validates the
// form, asks once more and sends the retry. On success it tells the order list, the order detail
// and the cycle-purchase package page which order changed, and goes back.
//
// Opened by class name from the order-operation table (operation 22) with "orderNo",
// "filterType" and "indexPath" only; the package to send again (packageID) comes from in-app
// callers through open()/setArgs, never from a by-name parameter map. Owns its view models and
// the form; completions are bound to the page and do nothing once it has gone. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderLogisticsController;
class ECQueryDeliveryDetailViewModel;
class ECRetryExpressOrderViewModel;
class ECSinglePackageEditViewModel;

class ECRetrySendGoodsController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    struct Args
    {
        QString orderNo;
        QString packageID;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
    };
    static ECRetrySendGoodsController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECRetrySendGoodsController(QWidget *parent = nullptr);
    ~ECRetrySendGoodsController() override;

    QString orderNo;
    QString packageID;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;

    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECSinglePackageEditViewModel *packageEditViewModel();
    ECRetryExpressOrderViewModel *retryViewModel();
    ECOrderLogisticsController *logisticsController();
    QWidget *bottomBar() const { return m_bottomBar; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // The package being sent again, when one was chosen.
    std::optional<ECOrderBeatchLogisticsOrderModel> chosenPackage() const { return m_package; }

    void loadDeliveryDetail();
    void loadNoticeMessage();
    void retryExpressOrder();
    void refreshOrderList();
    void tableHeaderBeginRefreshing() override {}

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void deliveryDetailLoaded();
    void addBottomBar();
    void layoutBottomBar();
    void sendRetry();
    bool showsGoodsStrip() const { return !packageID.isEmpty(); }

    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    std::unique_ptr<ECSinglePackageEditViewModel> m_packageEditViewModel;
    std::unique_ptr<ECRetryExpressOrderViewModel> m_retryViewModel;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    std::optional<ECOrderBeatchLogisticsOrderModel> m_package;
    QWidget *m_bottomBar = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
};
