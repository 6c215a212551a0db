#pragma once
// The exchange-card sheet: rises over the settlement page with the customer's usable exchange
// cards. A tap on a card chooses it (or, for the card in use, takes it off the order); "不使用"
// chooses none; either way the choice goes to didSelectGiftCardBlock and the sheet closes. A
// touch outside closes it without a choice. Built anew for each opening from the latest answer;
// lifetime as its overlay's. GUI thread.

#include "ECOBSettlementTotalModel.h"
#include "ECTSBaseModalPresentationViewController.h"
#include "QNTableView.h"

#include <QList>

#include <functional>
#include <optional>

class ECSettlementGiftCardHeaderView;

class ECSettlementGiftCardPopController : public ECTSBaseModalPresentationViewController,
                                          public QNTableViewDataSource,
                                          public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECSettlementGiftCardPopController(const QList<ECOBStoreValueCardModel> &dataSource,
                                               QWidget *parent = nullptr);

    // The choice: a card, or none for "no exchange card".
    std::function<void(const std::optional<ECOBStoreValueCardModel> &card)> didSelectGiftCardBlock;

    const QList<ECOBStoreValueCardModel> &dataSource() const { return m_dataSource; }
    QWidget *containerView() const { return m_containerView; }
    ECSettlementGiftCardHeaderView *headerView() const { return m_headerView; }
    QNTableView *tableView() const { return m_tableView; }

    // The list's height for `rows` cards under a window `screenHeight` tall.
    static double listHeightFor(qsizetype rows, double screenHeight);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentViews();
    void placeViews();
    void choose(const std::optional<ECOBStoreValueCardModel> &card);

    QList<ECOBStoreValueCardModel> m_dataSource;
    QWidget *m_containerView = nullptr;
    ECSettlementGiftCardHeaderView *m_headerView = nullptr;
    QNTableView *m_tableView = nullptr;
    bool m_chosen = false;
};
