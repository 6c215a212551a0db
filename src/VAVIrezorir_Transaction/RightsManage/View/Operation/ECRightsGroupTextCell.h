#pragma once
// The explanation row between a suit's current case and the others on the confirmation page.
// Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECRightsGroupTextCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsGroupTextCell(CellStyle style = CellStyle::Default,
                                   const QString &reuseIdentifier = QStringLiteral("ECRightsGroupTextCell"),
                                   QWidget *parent = nullptr);
    static ECRightsGroupTextCell *cellFromTableView(QNTableView *tableView);

    void setCellTitle(const QString &cellTitle);
    QString cellTitle() const { return m_cellTitle; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_cellTitle;
    QLabel *m_titleLabel = nullptr;
};
