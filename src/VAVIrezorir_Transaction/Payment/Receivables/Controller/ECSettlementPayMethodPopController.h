#pragma once
// The payment-method sheet: one row per open method at the bottom of the screen over the
// dimmed page, as high as its rows (plus the home-indicator band) but at most 60 % of the
// screen. It slides up on showing and down on every close. A row tap reports the row's index
// once the sheet has left; a tap outside reports at once, while it still slides out. Made for
// one showing by the collection module and deleted after its close. GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECSettlementPayMethodCellAdaptModel.h"
#include "QNTableView.h"

#include <QList>
#include <functional>
#include <memory>

class ECSettlementPayMethodPopController : public ECModalPresentationViewController,
                                           public QNTableViewDataSource,
                                           public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kTableViewCellHeight = 70;
    static constexpr double kAnimationDuration = 0.3;
    static constexpr double kHeightLimit = 0.6;

    explicit ECSettlementPayMethodPopController(QWidget *parent = nullptr);

    const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &dataSource() const { return m_dataSource; }
    // Stores the rows, then sizes the sheet and places it just below the screen.
    void setDataSource(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows);
    std::function<void(qint64)> didSelectItemActionBlock() const { return m_didSelectItemActionBlock; }
    void setDidSelectItemActionBlock(std::function<void(qint64)> block) { m_didSelectItemActionBlock = std::move(block); }

    QNTableView *tableView() const { return m_tableView; }
    double tableViewHeight() const { return m_tableViewHeight; }

    // Slides the sheet down, then closes without a further fade and runs `completion`.
    void dismissWithCompletion(Completion completion) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTable();

    QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> m_dataSource;
    std::function<void(qint64)> m_didSelectItemActionBlock;
    QNTableView *m_tableView = nullptr;
    double m_tableViewHeight = 0;
    bool m_sliding = false;
    bool m_shown = false;
};
