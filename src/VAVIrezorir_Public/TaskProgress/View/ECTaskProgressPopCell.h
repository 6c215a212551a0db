#pragma once
// One 28-point line of the task pop-up: the item's label on the left, its value on the right.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECTaskProgressPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskProgressPopCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
