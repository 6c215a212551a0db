#pragma once
// The button bar's overflow list: a small floating list of operations next to an anchor, over a
// clear layer covering the key window. A row tap calls `actionBlock` with the row's index and
// model and closes the list; a touch anywhere outside the list closes it. Created anew for each
// showing; deletes itself when closed. GUI thread.

#include "QNGeneralButtonsModel.h"
#include "QNTableView.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QNMorePopView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(qint64 index, const QNGeneralButtonsModel &model)>;

    explicit QNMorePopView(QWidget *parent = nullptr);

    QList<QNGeneralButtonsModel> dataList() const { return m_dataList; }
    void setDataList(const QList<QNGeneralButtonsModel> &list);
    QColor cellTextColor() const { return m_cellTextColor; }
    void setCellTextColor(const QColor &color);
    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }
    QNTableView *tableView() const { return m_tableView; }
    // The list's box (shadow holder) in the pop view's coordinates.
    QWidget *listView() const { return m_listView; }

    // Covers the key window and places the list next to `anchor`.
    void showOnView(QWidget *anchor);
    void removeFromSuperview();

    // The pop views on screen (tests and pages that must close them).
    static QList<QNMorePopView *> shownPopViews();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QNGeneralButtonsModel> m_dataList;
    QColor m_cellTextColor;
    ActionBlock m_actionBlock;
    QWidget *m_listView = nullptr;
    QNTableView *m_tableView = nullptr;
    bool m_removed = false;
};
