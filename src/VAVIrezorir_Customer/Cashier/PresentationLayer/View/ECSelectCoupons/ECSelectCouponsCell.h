#pragma once
// A coupon row of the coupon choice page: a card with the coupon's title, its kind text, its
// value (a cash amount or a discount with the amount in the large numeric face, or the coupon's
// picture) and the choice mark. Owned by its table; GUI thread.

#include "ECSelectCouponsModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECSelectCouponsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    QString currencyName = ECStoreContext().currencyName; // of the page's store, set before the coupon

    explicit ECSelectCouponsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    PZImageView *icon() const { return m_icon; }
    QLabel *labGoodsName() const { return m_labGoodsName; }
    QLabel *labTime() const { return m_labTime; }
    QLabel *labMoney() const { return m_labMoney; }
    QWidget *bgView() const { return m_bgView; }
    QLabel *imgSelecte() const { return m_imgSelecte; }

    bool isSelectedImageText() const { return m_isSelectedImageText; }
    void setIsSelectedImageText(bool selected);

    // The value text's number: "%f" without its trailing zeros and point (10.5, 20, 0.5).
    static QString amountText(double value);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_icon = nullptr;
    QLabel *m_labGoodsName = nullptr;
    QLabel *m_labTime = nullptr;
    QLabel *m_labMoney = nullptr;
    QWidget *m_bgView = nullptr;
    QLabel *m_imgSelecte = nullptr;
    bool m_isSelectedImageText = false;
};
