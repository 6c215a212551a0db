#pragma once
// The stored-value card sheet: rises over the settlement page with the customer's stored-value
// cards. Every tap on a selectable card adds it to or takes it from the set and has the server
// price the order with the new set, so the rows always show which cards still combine; "确定"
// hands the set to didSelectStoreCardBlock, "不使用" hands none, a touch outside hands nothing.
// Built anew for each opening; lifetime as its overlay's. GUI thread.

#include "ECOBSettlementTotalModel.h"
#include "ECTSBaseModalPresentationViewController.h"
#include "QNTableView.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECSettlementGiftCardHeaderView;
class ECSettlementStoreCardViewModel;
class QPushButton;

class ECSettlementStoreCardPopController : public ECTSBaseModalPresentationViewController,
                                           public QNTableViewDataSource,
                                           public QNTableViewDelegate
{
    Q_OBJECT
public:
    ECSettlementStoreCardPopController(const QList<ECOBStoreValueCardModel> &dataSource,
                                       const QVariantMap &commonRequestParams, QWidget *parent = nullptr);
    ~ECSettlementStoreCardPopController() override;

    // The result: the chosen cards, or none for "no stored-value card".
    std::function<void(const std::optional<QList<ECOBStoreValueCardModel>> &cards)> didSelectStoreCardBlock;

    ECSettlementStoreCardViewModel *viewModel();
    QWidget *containerView() const { return m_containerView; }
    ECSettlementGiftCardHeaderView *headerView() const { return m_headerView; }
    QNTableView *tableView() const { return m_tableView; }
    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    bool isPricing() const { return m_pricing; }

    // The list's height for these cards under a window `screenHeight` tall.
    static double listHeightFor(const QList<ECOBStoreValueCardModel> &cards, double screenHeight);
    static double rowHeightFor(const ECOBStoreValueCardModel &card);

    void updateUIConstraints();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void finish(const std::optional<QList<ECOBStoreValueCardModel>> &cards);
    static double bottomBarHeight();

    std::unique_ptr<ECSettlementStoreCardViewModel> m_viewModel;
    QWidget *m_containerView = nullptr;
    ECSettlementGiftCardHeaderView *m_headerView = nullptr;
    QNTableView *m_tableView = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_confirmButton = nullptr;
    bool m_pricing = false;
    bool m_finished = false;
};
