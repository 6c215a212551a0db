#pragma once
// The goods of a pickup customer's order card: one ECVerificationOrderCell per goods line, 96
// points each, in a table of its own that the view feeds. The card sizes the view to its lines,
// so the table never scrolls; it takes no touches either (a drag over the goods scrolls the list
// around the card). GUI thread; owned by its card.

#include "ECPVericationGoodModel.h"
#include "QNTableView.h"

#include <QList>
#include <QWidget>

class ECVerificationOrderView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECVerificationOrderView(QWidget *parent = nullptr);

    QList<ECPVericationGoodModelPtr> items() const { return m_items; }
    // Stores the lines and reloads the table.
    void setItems(const QList<ECPVericationGoodModelPtr> &items);
    void setItems(const QList<ECPVericationGoodModel> &items);
    // The sign of the lines' prices: the page's store's currency.
    QString currencySign = QStringLiteral("￥");

    // Made on first read.
    QNTableView *tableView();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ECPVericationGoodModelPtr> m_items;
    QNTableView *m_tableView = nullptr;
};
