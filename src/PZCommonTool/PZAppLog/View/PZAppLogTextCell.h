#pragma once
// The one-line row of the app-log host and day lists. While its table is editing the row shows
// its actions ("删除", "置顶", …) at its trailing edge, the first nearest the edge: the table has
// no swipe, so the bar's edit item reveals them.

#include "QNTableViewCell.h"

#include <QColor>
#include <QList>
#include <functional>

class QLabel;
class QNButton;
class QNTableView;

class PZAppLogTextCell : public QNTableViewCell
{
    Q_OBJECT
public:
    struct RowAction
    {
        QString title;
        QColor background;
        std::function<void()> handler;
    };

    explicit PZAppLogTextCell(const QString &reuseIdentifier = QStringLiteral("PZAppLogTextCell"));
    static PZAppLogTextCell *textCellWithTableView(QNTableView *tableView);

    void setUpText(const QString &text);
    QLabel *titleLabel() const { return m_titleLabel; }
    // None hides the action buttons.
    void setRowActions(const QList<RowAction> &actions);
    const QList<QNButton *> &actionButtons() const { return m_actionButtons; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();
    QLabel *m_titleLabel = nullptr;
    QList<QNButton *> m_actionButtons;
};
