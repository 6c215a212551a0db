#pragma once
// "收货延长跟踪": the history of an order's receipt extensions as a timeline sheet over the key
// window's root page, loaded once when it opens (first record in the theme colour). A failed
// load shows the server's message and leaves an empty list. Lifetime as its base: the
// presented sheet goes with its dismissal, and its request is cancelled with it. GUI thread.

#include "ECExtendTrackingListViewModel.h"
#include "ECOrderRecordSheetViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECExtendTrackingListViewController : public ECOrderRecordSheetViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo READ orderNo WRITE setOrderNo)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> orderNo;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECExtendTrackingListViewController(QWidget *parent = nullptr);
    ~ECExtendTrackingListViewController() override;

    // Made, given the order and presented; the presented sheet, or null when nothing could
    // present it.
    static ECExtendTrackingListViewController *showExtendTrackingListViewControllerWithOrderNo(const QString &orderNo);

    ECExtendTrackingListViewModel *viewModel();
    QString orderNo() { return viewModel()->orderNo; }
    void setOrderNo(const QString &orderNo) { viewModel()->orderNo = orderNo; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void setupLoadData() override;

private:
    std::unique_ptr<ECExtendTrackingListViewModel> m_viewModel;
};
