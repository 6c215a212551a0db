#pragma once
// One goods row of an activity's detail: the picture, the name, the activity price range with
// the leader's commission, the stock or why it cannot be bought, and the switch that puts the
// item into the leader's solitaire or takes it out (off when the leader may not change it or
// the activity is over). Every text is plain. Owned by its table; GUI thread.

#include "ECGroupBuyOperationModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECGroupBuyActivityGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 85;

    explicit ECGroupBuyActivityGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    bool activeOver = false;
    QString currencySign;
    std::function<void(const QString &goodsId)> switchBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *stockLabel() const { return m_stockLabel; }
    QPushButton *switchButton() const { return m_switchButton; }

    // "￥9.90" for one price, "￥9.90-￥19.90" for a range; two decimals in any locale.
    static QString priceRange(double low, double high, const QString &sign);
    // The stock line: the reason it cannot be bought, else "库存N".
    static QString stockText(const ECGroupBuyActivityListGoodsModel &goods);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_stockLabel = nullptr;
    QPushButton *m_switchButton = nullptr;
    QString m_goodsId;
};
