#pragma once
// A membership row of the detail page: the server's label on the left, its value on the right,
// both plain text. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerDetailNormalCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailNormalCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
};
