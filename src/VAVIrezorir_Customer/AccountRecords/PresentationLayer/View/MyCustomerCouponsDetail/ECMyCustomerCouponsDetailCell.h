#pragma once
// One coupon of a customer's coupons list: its name, its validity text and its value on a button
// that only displays it: an amount with the currency name, a discount with "折" (the number
// larger), or the coupon's picture. The value is in the theme colour on the "未使用" tab
// (`cellStyle` 1) and grey on the others. Every text is plain. GUI thread; owned by its table.

#include "ECStoreContext.h"
#include "MyCustomerCouponsDetailDataModel.h"
#include "QNBaseTableViewCell.h"
#include "QNString.h"

class ECCustomerDetailAttributedLabel;
class QLabel;
class QPushButton;

class ECMyCustomerCouponsDetailCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerCouponsDetailCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    quint64 cellStyle = 0;
    QString currencyName = ECStoreContext().currencyName; // of the page's store

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QPushButton *disCountBtn() const { return m_disCountBtn; }
    // The value text the button shows (empty for a picture coupon).
    QNString::AttributedString disCountText() const;
    // The picture the button shows for a picture coupon (its placeholder until it loaded).
    QLabel *disCountImageView() const { return m_imageView; }

    // The whole text in `color` and `font`; the first occurrence of `rangeString` in
    // `rangeColor` and, when given, `rangeFont`.
    static QNString::AttributedString setAttributedString(const QString &string, const QColor &color,
                                                          const QNString::Font &font, const QString &rangeString,
                                                          const QColor &rangeColor,
                                                          const std::optional<QNString::Font> &rangeFont);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void type0DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model);
    void type1DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model);
    void type2DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model);
    QColor valueColour() const;

    QWidget *m_card = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_disCountBtn = nullptr;
    ECCustomerDetailAttributedLabel *m_valueLabel = nullptr;
    QLabel *m_imageView = nullptr;
};
