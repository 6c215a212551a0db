#pragma once
// One coupon of the fold-out: its value (a sum off in the currency, a rate in 折, or a picture
// for coupons shown by one), "满%@%@可用" with its threshold, its title, validity and scope. The
// value text is shortened to fit the value box as the coupons of the app show it (Value text in
// valueText()). Read-only; no selection look. GUI thread; owned by its table.

#include "ECOpenMemberSingleCouponModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"

#include <QFont>

class QLabel;

class ECRechargeCouponCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The currency name amounts show, the page's store's (a fresh store's until set).
    void setCurrencyName(const QString &name) { m_currencyName = name; }
    Q_INVOKABLE explicit ECRechargeCouponCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // The styled value: the whole text, the tail set in the smaller system face (its first
    // occurrence), and that face's size.
    struct ValueText
    {
        QString text;
        QString tail;
        int tailPoints = 22;
    };
    // A whole number without decimals, anything else with two ("%.2f" in the C locale).
    static QString intOrFloat(double value);
    // The value text of a coupon of `type` from its number text, with `currencyName` behind it.
    static ValueText justAttributedString(qint64 type, const QString &couponDigital, const QString &currencyName);

    // Draws a ValueText centred at the bottom of its box, the tail in the system face, the rest
    // in the numeric display face, in the value colour.
    class ValueLabel : public QWidget
    {
    public:
        explicit ValueLabel(QWidget *parent = nullptr);
        ValueText value() const { return m_value; }
        void setValue(const ValueText &value);
        QString text() const { return m_value.text; }
        QFont valueFont() const;
        QFont tailFont() const;

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        ValueText m_value;
    };

    QWidget *couponDiscountBGView() const { return m_couponDiscountBGView; }
    ValueLabel *couponDiscountLabel() const { return m_couponDiscountLabel; }
    QLabel *couponDiscountSubLabel() const { return m_couponDiscountSubLabel; }
    QLabel *couponDiscountImage() const { return m_couponDiscountImage; }
    QLabel *couponTitleLabel() const { return m_couponTitleLabel; }
    QLabel *couponTimeTitle() const { return m_couponTimeTitle; }
    QLabel *couponStoreTitle() const { return m_couponStoreTitle; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencyName = ECStoreContext().currencyName;
    QWidget *m_card = nullptr;
    QWidget *m_couponDiscountBGView = nullptr;
    ValueLabel *m_couponDiscountLabel = nullptr;
    QLabel *m_couponDiscountSubLabel = nullptr;
    QLabel *m_couponDiscountImage = nullptr;
    QLabel *m_couponTitleLabel = nullptr;
    QLabel *m_couponTimeTitle = nullptr;
    QLabel *m_couponStoreTitle = nullptr;
};
