#pragma once
// The pie's legend: one row per category, 40 high, with the category's colour (by its index;
// past the end of the colours the last one, as the pie colours its slices), its name and its
// share text; the last row has no separator. GUI thread; owned by the customer group page.

#include "QNTableView.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class ECStatisticCustomerGroupPastView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECStatisticCustomerGroupPastView(const QRect &frame, QWidget *parent = nullptr);

    QRect myframe() const { return m_myframe; }
    QNTableView *tableView() const { return m_tableView; }

    QList<QColor> colors;
    QStringList titles;
    QStringList scalValues;

    void reloadData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect m_myframe;
    QNTableView *m_tableView = nullptr;
};
