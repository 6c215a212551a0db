#pragma once
// One applicable goods of a coupon: its picture, its name on at most two lines and its stock.
// Filled from an ECCouponsDetailGoodsPageListModel through setBaseModel. Owned by its table;
// GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECCouponsDetailGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 80;

    explicit ECCouponsDetailGoodsCell(CellStyle style = CellStyle::Default,
                                      const QString &reuseIdentifier = QStringLiteral("ECCouponsDetailGoodsCell"),
                                      QWidget *parent = nullptr);

    void dataFill(const QNBaseModelPtr &model) override;

    PZImageView *imgView() const { return m_imgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *countLabel() const { return m_countLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_imgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
};
