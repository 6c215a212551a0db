#pragma once
// The detail page's tab "标签": the tags the customer carries, ten a page, one 50-high row per
// tag (with its value where it has one), each with "删除", which removes that tag at once on the
// back end the tag-system status names. The row goes before the server answers; a removal the
// server refuses (false) or that fails puts the row back where it was (found by identity) and
// says so: "标签删除失败" for a refusal, the network layer's message for a failure. The list
// is read again from page 1 every time the tab comes on screen (also back from the tagging
// page). Shares the detail page's scroll like every tab. Made by class name by the detail page
// and given the customer's `queryWid`. GUI thread; owned by the page.

#include "ECCustomerDetailChildViewController.h"
#include "ECMyCustomerDetailLabelPageListModel.h"
#include "ECMyCustomerDetailLabelViewModel.h"

#include <QVariantMap>

#include <memory>
#include <QStringList>
#include <optional>


class ECMyCustomerDetailLabelViewController : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerDetailLabelViewController(QWidget *parent = nullptr);
    ~ECMyCustomerDetailLabelViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);
    ECMyCustomerDetailLabelViewModel *viewModel() override;

    // Starts the pull-down refresh: page 1 again.
    void loadData();
    using ECCustomerDetailChildViewController::loadData;
    // Sends the removal prepared in the view model (for the row being removed).
    void deleteTagIds();
    // A tagging's "kReloadCustomerDetailTagsList" lands here; the reload on coming back does the work.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void deleteRow(const ECMyCustomerDetailLabelRow &row);
    // Puts a row whose removal did not happen back before the row that followed it.
    void restoreRow(const ECMyCustomerDetailLabelRow &row, const QNBaseModelPtr &follower);

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerDetailLabelViewModel> m_viewModel;
    ECMyCustomerDetailLabelRow m_deletingRow;
    QNBaseModelPtr m_deletingFollower;
};
