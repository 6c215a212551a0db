#pragma once
// A row of the dark pop list: one line of light text on the dark row colour with a dividing
// line at its foot; 55 points high. Owned by its table; GUI thread.

#include "QNTableViewCell.h"

class QLabel;

class ECPopListCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECPopListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QStringLiteral("ECPopListCell"),
                           QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *lineView() const { return m_lineView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QWidget *m_lineView = nullptr;
};
