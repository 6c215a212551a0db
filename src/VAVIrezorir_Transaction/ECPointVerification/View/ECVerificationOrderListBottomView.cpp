#include "ECVerificationOrderListBottomView.h"

#include "ECOrderListCustomView.h"
#include "ECVerificationOrderStyle.h"
#include "QNMarkup.h"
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

QString ECVerificationOrderListBottomView::amountText(const ECVerificationOrderListModel &model,
                                                      const QString &currencySign)
{
    return currencySign + model.paymentAmount;
}

QString ECVerificationOrderListBottomView::priceText(const ECVerificationOrderListModel &model,
                                                     const QString &currencySign)
{
    return QStringLiteral("实付金额：%1").arg(amountText(model, currencySign));
}

QString ECVerificationOrderListBottomView::priceMarkup(const ECVerificationOrderListModel &model,
                                                       const QString &currencySign)
{
    // Only the first occurrence of the amount is blue; every part is escaped (server texts).
    // The colour is written as #rrggbb, the form the markup label keeps.
    const QString text = priceText(model, currencySign);
    const QString amount = amountText(model, currencySign);
    const qsizetype at = amount.isEmpty() ? -1 : text.indexOf(amount);
    if (at < 0)
        return QNMarkup::escaped(text);
    return QNMarkup::escaped(text.left(at))
        + QStringLiteral("<span style=\"color:%1\">%2</span>")
              .arg(ECVerificationOrderStyle::hex(ECVerificationOrderStyle::kBlueHex).name(), QNMarkup::escaped(amount))
        + QNMarkup::escaped(text.mid(at + amount.size()));
}

void ECVerificationOrderListBottomView::setModel(const ECVerificationOrderListModel &model)
{
    const QString contents[] = {model.selfPickupSiteName, model.selfPickupTime(), model.selfPickupUser(),
                                model.selfPickupMobile};
    for (int i = 0; i < m_leftViews.size(); ++i)
        m_leftViews[i]->setContent(QNString::stringChange(contents[i]));
    m_payTypeLabel->setText(model.paymentTypeName);
    m_priceLabel->setText(priceMarkup(model, currencySign));
    layoutDetails(); // the labels' widths follow their texts
}

void ECVerificationOrderListBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutDetails();
}

void ECVerificationOrderListBottomView::layoutDetails()
{
    namespace S = ECVerificationOrderStyle;
    // The rows stand on 14-point lines; a label is at least as tall as its font so no glyph is
    // cut, centred on its line.
    const double lineHeight = S::kDetailRowHeight;
    auto lineRect = [lineHeight](double x, double centreY, double w, const QWidget *label) {
        const double h = qMax(lineHeight, double(label->fontMetrics().height()));
        return QRect(int(x), int(centreY - h / 2 + 0.5), int(w), int(h + 0.5));
    };
    const double labelWidth = qMax(0.0, width() - (S::kDetailRowLeft + S::kDetailRowWidth) - S::kDetailRightGap);
    // A longer text (a large amount) may take the room left of the label up to where the rows'
    // contents end, so "实付金额：" and the amount stay whole; a text longer still narrows the
    // rows, which elide, rather than being cut itself (up to 60% of the card).
    const double contentRight = S::kDetailRowLeft + S::kRowTitleWidth + S::kRowContentGap
        + (S::kDetailRowWidth - S::kRowTitleWidth - S::kRowContentLess);
    const double room = qMax(labelWidth, width() - S::kMargin - contentRight - S::kRowContentGap);
    const double needed = qMax(double(m_payTypeLabel->sizeHint().width()), double(m_priceLabel->sizeHint().width()));
    const double w = qBound(labelWidth, needed, qMax(labelWidth, width() * 0.6));
    const double shrink = qMax(0.0, w - room);
    const double rowWidth = qMax(0.0, S::kDetailRowWidth - shrink);
    // A row's second line takes its room from the gaps, so the rows still fit the card.
    const int rowWidthPx = int(rowWidth);
    double extraHeight = 0;
    for (const ECOrderListCustomView *row : std::as_const(m_leftViews))
        extraHeight += (row->linesFor(rowWidthPx) - 1) * row->contentLabel()->fontMetrics().lineSpacing();
    const double gaps = double(qMax<qsizetype>(1, m_leftViews.size() - 1));
    const double rowGap = qMax(2.0, S::kDetailRowGap - extraHeight / gaps);
    double centreY = S::kDetailFirstTop + lineHeight / 2;
    QList<double> centres;
    // A second line lies below the amount beside the first: it may run on to the card's margin,
    // so a pickup span's end date and hour stay whole.
    const int secondExtra = qMax(0, int(width() - S::kMargin - S::kDetailRowLeft - rowWidth));
    for (ECOrderListCustomView *row : std::as_const(m_leftViews)) {
        QRect rect = lineRect(S::kDetailRowLeft, centreY, rowWidth, row->contentLabel());
        const int extra = (row->linesFor(rowWidthPx) - 1) * row->contentLabel()->fontMetrics().lineSpacing();
        rect.setHeight(rect.height() + extra);
        row->setSecondLineExtra(extra > 0 ? secondExtra : 0);
        rect.setWidth(rect.width() + row->secondLineExtra());
        row->setGeometry(rect);
        centres.append(centreY);
        centreY += lineHeight + rowGap + extra;
    }
    auto place = [&](QWidget *label, double centre) {
        label->setGeometry(lineRect(width() - S::kMargin - w, centre, w, label));
    };
    place(m_payTypeLabel, centres.value(0));
    place(m_priceLabel, centres.value(1));
}

#include "moc_ECVerificationOrderListBottomView.cpp"
