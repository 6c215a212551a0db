#pragma once
// The pickup details at the foot of a pickup customer's order card: four titled rows (pickup
// point, pickup time, pickup person, pickup phone), the delivery type at the right of the first
// row and "实付金额：…" at the right of the second, the amount in blue. 110 points high. Every
// fill sets every label. GUI thread; owned by its card.

#include "ECVerificationOrderListModel.h"

#include <QList>
#include <QWidget>

class ECOrderListCustomView;
class QLabel;
class QNMarkupLabel;

class ECVerificationOrderListBottomView : public QWidget
{
    Q_OBJECT
public:
    explicit ECVerificationOrderListBottomView(QWidget *parent = nullptr);

    QList<ECOrderListCustomView *> leftViews() const { return m_leftViews; }
    QLabel *payTypeLabel() const { return m_payTypeLabel; }
    QNMarkupLabel *priceLabel() const { return m_priceLabel; }

    void setModel(const ECVerificationOrderListModel &model);
    // The sign of the amounts: the page's store's currency; set before the model.
    QString currencySign = QStringLiteral("￥");

    // "实付金额：<sign><amount>" and the amount part, as the price label shows them.
    static QString amountText(const ECVerificationOrderListModel &model, const QString &currencySign);
    static QString priceText(const ECVerificationOrderListModel &model, const QString &currencySign);
    // priceText() as the label's markup, the first occurrence of the amount in blue.
    static QString priceMarkup(const ECVerificationOrderListModel &model, const QString &currencySign);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutDetails();

    QList<ECOrderListCustomView *> m_leftViews;
    QLabel *m_payTypeLabel = nullptr;
    QNMarkupLabel *m_priceLabel = nullptr;
};
