#pragma once
// A coupon row of the coupon-sending lists (the sending page, the coupon search, the chosen-coupon
// sheet): the coupon's name, validity, value, spending threshold, stock and per-customer limit,
// and a count stepper. The row keeps one coupon's own limit (the smallest of its stock, its
// per-customer limit and 20); the limits of the whole choice are the batch send view model's.
//
// A step first sets the coupon's new checkNumber and isAddCoupons, then asks the owner through
// changeCouponsNumEventActionBlock, which may take the step back; afterwards the row shows the
// coupon's count as it then is (a refused step shows the old count again). Owned by its table;
// GUI thread.

#include "ECStoreContext.h"
#include "ECSendCouponsPageListModel.h"
#include "QNBaseTableViewCell.h"
#include "QNString.h"

#include <functional>

class QLabel;
class QNButton;

class ECSendCouponsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSendCouponsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                               QWidget *parent = nullptr);

    // Fills the row from the coupon (its baseModel); a null coupon shows an empty one.
    void setCoupon(const ECSendCouponsRow &coupon);
    QString currencyName = ECStoreContext().currencyName; // of the page's store, set before the coupon
    const ECSendCouponsRow &model() const { return m_model; }
    const ECSendCouponsRow &coupon() const { return m_model; }

    // The count shown: 0 hides the count and the minus button.
    qint64 couponsNum() const { return m_couponsNum; }
    void setCouponsNum(qint64 couponsNum);
    // The most copies of this row's coupon one send may take.
    qint64 couponLimitNumber() const;
    // Whether `wanted` copies may be taken; above the limit the toast says the limit.
    bool changeCouponsNum(qint64 wanted) const;

    // The row's three actions (plus, minus, the coupon's detail through its title).
    void addBtnClick();
    void subBtnClick();
    void toDetailEvent();

    // The value's text: the whole in `color`/`font`, the first `rangeString` (the fractional
    // part) and the first `unitString` in their own colour and, when given, font.
    static QNString::AttributedString setAttributedString(const QString &text, const QColor &color,
                                                          const QNString::Font &font, const QString &rangeString,
                                                          const QColor &rangeColor,
                                                          const std::optional<QNString::Font> &rangeFont,
                                                          const QString &unitString, const QColor &unitColor,
                                                          const std::optional<QNString::Font> &unitFont);
    // What the value area shows now: its text runs, or the picture (no text).
    const QNString::AttributedString &valueText() const { return m_valueText; }
    bool valueShowsPicture() const;

    QWidget *bgView() const { return m_bgView; }
    QNButton *titleBtn() const { return m_titleBtn; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QNButton *disCountBtn() const { return m_disCountBtn; }
    QLabel *disCountLabel() const { return m_disCountLabel; }
    QLabel *limitLabel() const { return m_limitLabel; }
    QNButton *subButton() const { return m_subButton; }
    QLabel *numLabel() const { return m_numLabel; }
    QNButton *addButton() const { return m_addButton; }

    std::function<void(const ECSendCouponsRow &coupon)> changeCouponsNumEventActionBlock;
    std::function<void(const ECSendCouponsRow &coupon)> toCouponsDetailEventActionBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showValue();
    void layoutRow();
    void afterChange(const ECSendCouponsRow &coupon);

    ECSendCouponsRow m_model;
    qint64 m_couponsNum = 0;
    QNString::AttributedString m_valueText;
    bool m_valueShrinks = false;
    QWidget *m_bgView = nullptr;
    QNButton *m_titleBtn = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QNButton *m_disCountBtn = nullptr;
    QLabel *m_disCountLabel = nullptr;
    QLabel *m_limitLabel = nullptr;
    QNButton *m_subButton = nullptr;
    QLabel *m_numLabel = nullptr;
    QNButton *m_addButton = nullptr;
};
