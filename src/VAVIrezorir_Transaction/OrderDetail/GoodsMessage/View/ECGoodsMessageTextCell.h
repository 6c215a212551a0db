#pragma once
// One goods message's text (plain, any number of lines, 15 points from each edge). GUI thread;
// owned by its table.

#include "ECGoodsMessageModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECGoodsMessageTextCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kInset = 15;

    explicit ECGoodsMessageTextCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_messageLabel; }
    void fill(const ECGoodsMessageModel &message);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_messageLabel = nullptr;
};
