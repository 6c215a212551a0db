#pragma once
// The address suggestions shown under the address row while the user types: one row per hit,
// a no-result header while there is none, and an optional load-more control at the end. Sends
// nothing itself; the page hands it the hits and receives the picked one. GUI thread; owned
// by the page.

#include "QNAddressSearchItemModel.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QNAddressSearchView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using DidSelectedAddress = std::function<void(const QNAddressSearchItemModel &item)>;

    explicit QNAddressSearchView(const QRect &frame, QWidget *parent = nullptr);
    QNAddressSearchView(const QRect &frame, std::function<void()> loadMoreAction, QWidget *parent = nullptr);

    QNTableView *tableView() const { return m_tableView; }
    // The no-result header; null while rows are shown.
    QWidget *headerView() const { return m_headerView; }
    QList<QNAddressSearchItemModel> dataArray() const { return m_dataArray; }
    void setDidSelectedAddress(DidSelectedAddress block) { m_didSelectedAddress = std::move(block); }

    // Replaces the rows; an empty list shows the no-result header.
    void reloadDataArray(const QList<QNAddressSearchItemModel> &items);

    // The first line of a hit: name, province, city and district run together.
    static QString areaText(const QNAddressSearchItemModel &item);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showNoResultHeader();

    QNTableView *m_tableView = nullptr;
    QPointer<QWidget> m_headerView;
    QList<QNAddressSearchItemModel> m_dataArray;
    DidSelectedAddress m_didSelectedAddress;
};
