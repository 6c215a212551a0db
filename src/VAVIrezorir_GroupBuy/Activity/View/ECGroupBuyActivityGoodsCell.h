#pragma once
// One goods row of an activity's detail: the picture (with why it cannot be bought over it),
// the name, the lowest activity price with the higher original price struck through beside it,
// the leader's commission, "仅剩N件" while five or fewer are left, and the switch that puts the
// item into the leader's solitaire or takes it out. The switch's tap goes to the page, which
// asks the server; the row shows the new state only when the page fills it again. Every text
// is plain. Owned by its table; GUI thread.

#include "ECGroupBuyOperationModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECGroupBuyActivityGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 85;
    // "仅剩N件" shows from this many left down.
    static constexpr qint64 kFewLeft = 5;

    explicit ECGroupBuyActivityGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    // The activity has ended: no switch picture and no stock line. Set before the fill.
    bool activeOver = false;
    QString currencySign;
    std::function<void(const QString &goodsId)> switchBlock;

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellStateLabel() const { return m_cellStateLabel; }
    QLabel *cellPriceLabel() const { return m_cellPriceLabel; }
    QLabel *cellOriginalPriceLabel() const { return m_cellOriginalPriceLabel; }
    QLabel *cellUnitLabel() const { return m_cellUnitLabel; }
    QLabel *cellLeftLabel() const { return m_cellLeftLabel; }
    // The switch picture's name as shown ("EC_GroupBuyActivity_Open" or "…_Close").
    QString switchImageName() const { return m_switchImageName; }
    PZImageView *cellSwitchImageView() const { return m_cellSwitchImageView; }
    QPushButton *cellSwitchBtn() const { return m_cellSwitchBtn; }

    // The struck-through original price: the sign and two decimals.
    void setOriginalPrice(double amount);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellStateLabel = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellPriceLabel = nullptr;
    QLabel *m_cellOriginalPriceLabel = nullptr;
    QLabel *m_cellUnitLabel = nullptr;
    QLabel *m_cellLeftLabel = nullptr;
    PZImageView *m_cellSwitchImageView = nullptr;
    QPushButton *m_cellSwitchBtn = nullptr;
    QString m_switchImageName;
    QString m_goodsId;
    QString m_title;
};
