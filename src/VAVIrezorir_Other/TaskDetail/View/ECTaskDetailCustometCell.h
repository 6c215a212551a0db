#pragma once
// One customer of a coupon-sending task: a round 30-point avatar and the nickname. GUI thread;
// owned by its table.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECTaskDetailCustometCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskDetailCustometCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    PZImageView *headerImgV() const { return m_headerImgV; }
    QLabel *nameLabel() const { return m_nameLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_headerImgV = nullptr;
    QLabel *m_nameLabel = nullptr;
};
