#pragma once
// "填写退货物流": records how the buyer's goods of an after-sale case come back, by logistics
// (company and waybill in the embedded logistics form) or returned at the store. When the case
// carries freight insurance and the goods come back by logistics, a buyer section asks for the
// name and number on the buyer's identity card and the Alipay account the claim is paid to, with
// the notice below it. The bar's buttons are the page operations the server offers; one
// validates, asks, sends the entry and, on success, tells the after-sale list and detail pages
// ("commomRefresh") and goes back. A refused entry keeps the page with everything entered.
//
// Opened by class name from the detail page's operation 10 with "status", "types",
// "indexPath", "rightsId", "isShowFreightInsuranceInfo" (and "orderNo", "rightsModel", "title",
// which it does not read): only those declared keys are read. Owns its view model and the form;
// request completions do nothing once the page has gone. GUI thread.

#include "ECRightsLogisticsInputCell.h"
#include "ECRightsDetailInputLogisticsViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderLogisticsController;
class QLabel;

class ECRightsDetailInputLogisticsViewController : public QNBaseGeneralTableController,
                                                   public ECRightsLogisticsInputCellDelegate
{
    Q_OBJECT

public:
    struct Args
    {
        QVariant status;
        QVariant types;
        bool isShowFreightInsuranceInfo = false;
        qint64 rightsId = 0;
        std::optional<QNIndexPath> indexPath;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsDetailInputLogisticsViewController(QWidget *parent = nullptr);
    ~ECRightsDetailInputLogisticsViewController() override;

    QVariant status() const;
    QVariant types() const;
    bool isShowFreightInsuranceInfo = false;
    qint64 rightsId = 0;
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath{0, 0}); }

    ECRightsDetailInputLogisticsViewModel *viewModel() override;
    ECOrderLogisticsController *logisticsController();
    QWidget *bottomBGView();
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    // The freight buyer section shows: freight insurance and the goods coming back by logistics.
    bool showsBuyerSection();

    void queryPageOperations();
    void upDataAndUI();
    void addTableHeaderView();
    void reloadTableHeaderViewHeight(double height);
    void updateTableViewFooter();
    void addTableFooterView();
    void addBottomView();
    void sendAction();
    void updateRightsDeliveryInfo();
    bool verifyBuyerInfo();
    void actionBatchSuccessEvent();
    void tableHeaderBeginRefreshing() override {}

    void rightLogisticsInputCell(ECRightsLogisticsInputCell *cell, const QString &inputText) override;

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
    void layoutBottom();
    void commitBuyerFields();

    std::unique_ptr<ECRightsDetailInputLogisticsViewModel> m_viewModel;
    QVariant m_status;
    QVariant m_types;
    std::optional<QNIndexPath> m_indexPath;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    QWidget *m_tableHeaderView = nullptr;
    QPointer<QWidget> m_bottomBGView;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_bottomHeight = 0;
    QWidget *m_footerView = nullptr;
    QLabel *m_noticeLabel = nullptr;
    bool m_loaded = false;
};
