#pragma once
// The row of a suit group without goods: one centred, wrapping text on a fill. GUI thread;
// owned by its table.

#include "ECBaseTableViewCell.h"

class QLabel;

class ECActivitySuitEmptyGroupCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    using ECBaseTableViewCell::ECBaseTableViewCell;

    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString &text);
    QColor emptyBgColor() const { return m_emptyBgColor; }
    void setEmptyBgColor(const QColor &color);
    QLabel *emptyLabel() const { return m_emptyLabel; }

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_emptyText;
    QColor m_emptyBgColor;
    QLabel *m_emptyLabel = nullptr;
};
