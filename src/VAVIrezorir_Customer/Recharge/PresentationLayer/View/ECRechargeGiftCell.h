#pragma once
// One line of the recharge page's activities: its text in the 13-point system face with a line
// spacing of 4, wrapped within the screen width less 30, on the page's grey. GUI thread; owned
// by its table.

#include "QNBaseTableViewCell.h"

class QNMarkupLabel;

class ECRechargeGiftCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRechargeGiftCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECRechargeGiftCell *cellFromTableView(QNTableView *tableView);

    QString content() const { return m_content; }
    void setContent(const QString &content);
    QNMarkupLabel *cellContentLabel() const { return m_cellContentLabel; }
    // The row's height for `content` at the screen's width.
    static double heightForContent(const QString &content);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_content;
    QNMarkupLabel *m_cellContentLabel = nullptr;
};
