#include "ECVerificationOrderListBottomView.h"

#include "ECCurrencySetting.h"
#include "ECOrderListCustomView.h"
#include "ECVerificationOrderStyle.h"
#include "NSString_ECExt.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QLabel>

ECVerificationOrderListBottomView::ECVerificationOrderListBottomView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    for (const QString &title : {QStringLiteral("自提点"), QStringLiteral("提货时间"), QStringLiteral("提货人"),
                                 QStringLiteral("提货手机号")})
        m_leftViews.append(new ECOrderListCustomView(title, this));
    m_payTypeLabel = new QLabel(this);
    m_payTypeLabel->setTextFormat(Qt::PlainText); // server text, never markup
    m_payTypeLabel->setFont(S::systemFont(12));
    m_payTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_payTypeLabel, S::hex(S::kTextHex));
    m_priceLabel = new QNMarkupLabel(this);
    m_priceLabel->setFont(S::systemFont(13));
    m_priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_priceLabel, S::hex(S::kTextHex));
}

QString ECVerificationOrderListBottomView::amountText(const ECVerificationOrderListModel &model)
{
    return ECCurrencySetting::sharedmanager().currencySign() + model.paymentAmount;
}

QString ECVerificationOrderListBottomView::priceText(const ECVerificationOrderListModel &model)
{
    return QStringLiteral("实付金额：%1").arg(amountText(model));
}

void ECVerificationOrderListBottomView::setModel(const ECVerificationOrderListModel &model)
{
    const QString contents[] = {model.selfPickupSiteName, model.selfPickupTime(), model.selfPickupUser(),
                                model.selfPickupMobile};
    for (int i = 0; i < m_leftViews.size(); ++i)
        m_leftViews[i]->setContent(QNString::stringChange(contents[i]));
    m_payTypeLabel->setText(model.paymentTypeName);
    namespace S = ECVerificationOrderStyle;
    // Only the first occurrence of the amount is blue; every part is escaped.
    m_priceLabel->setText(NSString_ECExt::setAttributedColor(priceText(model), QColor(), std::nullopt,
                                                             amountText(model), S::hex(S::kBlueHex), std::nullopt)
                              .value_or(QString()));
}

void ECVerificationOrderListBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    // The rows stand on 14-point lines; a label is at least as tall as its font so no glyph is
    // cut, centred on its line.
    const double lineHeight = S::kDetailRowHeight;
    auto lineRect = [lineHeight](double x, double centreY, double w, const QWidget *label) {
        const double h = qMax(lineHeight, double(label->fontMetrics().height()));
        return QRect(int(x), int(centreY - h / 2 + 0.5), int(w), int(h + 0.5));
    };
    double centreY = S::kDetailFirstTop + lineHeight / 2;
    QList<double> centres;
    for (ECOrderListCustomView *row : std::as_const(m_leftViews)) {
        row->setGeometry(lineRect(S::kDetailRowLeft, centreY, S::kDetailRowWidth, row->contentLabel()));
        centres.append(centreY);
        centreY += lineHeight + S::kDetailRowGap;
    }
    const double rowRight = S::kDetailRowLeft + S::kDetailRowWidth;
    const double labelWidth = qMax(0.0, width() - rowRight - S::kDetailRightGap);
    const double labelLeft = width() - S::kMargin - labelWidth;
    m_payTypeLabel->setGeometry(lineRect(labelLeft, centres.value(0), labelWidth, m_payTypeLabel));
    m_priceLabel->setGeometry(lineRect(labelLeft, centres.value(1), labelWidth, m_priceLabel));
}
