#pragma once
// The page "修改物流": changes the courier company and waybill number of a package already sent by
// express, or states that it needs no logistics. It reads the order's ship detail, takes the
// package (the one named by packageID, else the first), embeds the shipping pages' logistics
// form (started empty: the merchant chooses the company and enters the number again) and lists
// the detail's rows under it; "保存" checks the form, asks once more and sends the update. On
// success it tells the order detail and the package pages below it, and goes back to the page
// that opened it. A package holding distribution goods is only shown, with a notice and no
// buttons; a packageID that names no package of the order shows a toast and no buttons.
//
// ECEditLogisticsController is opened by class name from the order-operation table (operation 5)
// with "orderNo" and edits the first package without showing goods; ECEditBeatchLogisticsController
// is opened by class name from a package tab with "orderNo" and "packageID" and shows the
// package's goods above the form. Other keys ("filterType", "indexPath", the dispatcher's own)
// are ignored. Owns its view models and the form; completions are bound to the page and do
// nothing once it has gone. GUI thread.

#include "ECEditLogisticsViewModel.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderLogisticsController;
class ECQueryDeliveryDetailViewModel;
class QNTableViewCell;

class ECEditLogisticsController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    struct Args
    {
        QString orderNo;
        QString packageID;
    };
    static ECEditLogisticsController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name opener's key: "orderNo".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped.
    Q_INVOKABLE explicit ECEditLogisticsController(QWidget *parent = nullptr);
    ~ECEditLogisticsController() override;

    bool hasDistributionGoods = false;
    QString packageID;
    QString orderNo;

    ECEditLogisticsViewModel *viewModel() override;
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECOrderLogisticsController *logisticsController();
    // The package being edited, once the detail is in and a package matched.
    const std::optional<ECOrderBeatchLogisticsOrderModel> &currentLogisticsOrderModel() const { return m_package; }
    // The distribution notice (only with distribution goods), the bottom bar and its buttons.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    QWidget *bottomBar() const { return m_bottomBar; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }

    // What the two forms answer differently.
    virtual bool showPackageGoods() const { return false; }
    virtual double packageGoodsHeight() const;
    virtual QNTableViewCell *goodsListCell(QNTableView *tableView);

    void loadDeliveryDetail();
    void upDataAndUI();
    void saveAction();
    void saveEditLogistics();
    void refreshOrderDetail();
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadCurrentPackModel();
    void contentDistributionGoods();
    void addTableHeader();
    void addEditButtons();
    void layoutBottomBar();
    void leave();

    std::unique_ptr<ECEditLogisticsViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    std::optional<ECOrderBeatchLogisticsOrderModel> m_package;
    QPointer<QWidget> m_tableHeaderView;
    QWidget *m_bottomBar = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    bool m_saving = false;
};

// The form a package tab opens: the named package, its goods strip above the form.
class ECEditBeatchLogisticsController : public ECEditLogisticsController
{
    Q_OBJECT

public:
    static ECEditBeatchLogisticsController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "packageID".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECEditBeatchLogisticsController(QWidget *parent = nullptr);

    bool showPackageGoods() const override { return true; }
    double packageGoodsHeight() const override;
    QNTableViewCell *goodsListCell(QNTableView *tableView) override;
};
