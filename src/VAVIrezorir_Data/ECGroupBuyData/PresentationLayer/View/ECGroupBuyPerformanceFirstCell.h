/*
 * Declares a table row that holds a single title label, which the caller fills by hand.
 */
#pragma once
// The ledger's month title row. GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECGroupBuyPerformanceFirstCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyPerformanceFirstCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    // Replaces the whole text; a reused cell keeps its former title until this is called.
    void setCellTitle(const QString &title);
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitleLabel = nullptr;
};
