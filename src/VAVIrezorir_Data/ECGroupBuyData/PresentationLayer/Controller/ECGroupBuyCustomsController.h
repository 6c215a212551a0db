/*
 * Declares a table page that answers its own table's questions about row counts, cells and heights
 * from a single view model. The accessors lend out objects without giving up ownership; those for
 * the menu and the bar buttons return null until viewDidLoad has run, while viewModel() and
 * desMonostratumController() create what they return.
 */
#pragma once
// The "客户" tab: the community's customers ranked under the server's sort options ("我的客户"
// with its menu), a search item and the explanation item. GUI thread; owns its view model,
// menu and explanation pop-up.

#include "ECGroupBuyCustomViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECGroupBuyCustomsCell;
class ECGroupBuyRankMenu;
class ECStatisticsDesMonostratumController;
class QAbstractButton;

class ECGroupBuyCustomsController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupBuyCustomsController(QWidget *parent = nullptr);
    ~ECGroupBuyCustomsController() override;

    // Narrows the base's return type, so callers holding this page need no cast.
    ECGroupBuyCustomViewModel *viewModel() override;
    ECGroupBuyRankMenu *menu() const { return m_menu; }
    QAbstractButton *searchButton() const { return m_searchButton; }
    QAbstractButton *desButton() const { return m_desButton; }
    ECGroupBuyCustomsCell *cellAt(int row);
    ECStatisticsDesMonostratumController *desMonostratumController();
    // Shows the texts in the pop-up, 5 below the centre of `button`; a null button makes the call
    // do nothing.
    void desBtnAction(QWidget *button, const QStringList &descriptionDes);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    // The using line above keeps the base's overloads of this name visible, which the override
    // would otherwise hide.
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Empty until viewModel() is first called, so use that method and not the field.
    std::unique_ptr<ECGroupBuyCustomViewModel> m_viewModel;
    ECGroupBuyRankMenu *m_menu = nullptr;
    // Guarded pointers, because the buttons live in the bar item's container and may be destroyed
    // before the page.
    QPointer<QAbstractButton> m_searchButton;
    QPointer<QAbstractButton> m_desButton;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
};
