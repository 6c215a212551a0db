/*
 * Shows one deduction as a two-line row: number and amount above, time and status below, with a
 * thin separator at the bottom. The constructor builds the children once, setInfoModel rewrites
 * their texts from a stored copy of the model, and resizeEvent does the placing, so a refill needs
 * no new layout.
 */
#include "ECGuideRewardCellDetailView.h"

#include "ECGuideRewardStyle.h"
#include "ECGuideRewardText.h"

#include <QLabel>

ECGuideRewardCellDetailView::ECGuideRewardCellDetailView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_orderNumberLabel = S::label(this, S::systemFont(14), S::theme("kMain_three"));
    m_amountLabel = S::label(this, S::systemFont(14, true), S::theme("kMain_two"), Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel = S::label(this, S::systemFont(13), S::theme("kMain_three"));
    m_stateLabel = S::label(this, S::systemFont(13), S::theme("kMain_three"), Qt::AlignRight | Qt::AlignVCenter);
    // The row's own ground, so it reads the same wherever it is laid.
    setAutoFillBackground(true);
    S::setBackground(this, S::hex(S::kPage));
    m_line = new S::HalfLine(this, S::theme("kAssist_seven"));
}

void ECGuideRewardCellDetailView::setInfoModel(const ECGuideRewardRecordRightInfoModel &model, const QString &currencySign)
{
    namespace S = ECGuideRewardStyle;
    m_model = model;
    m_orderNumberLabel->setText(QStringLiteral("售后单号:%1").arg(model.rightsId));
    m_amountLabel->setText(ECGuideRewardText::amount(model.rightsAmount, QStringLiteral("-"), currencySign));
    // A zero deduction keeps the ordinary text colour; other amounts take the accent. Set on each
    // fill, so no colour lingers from an earlier model.
    S::setTextColor(m_amountLabel, S::theme(ECGuideRewardText::isZeroAmount(model.rightsAmount) ? "kMain_two" : "kAssist_one"));
    m_dateLabel->setText(ECGuideRewardText::time(model.rightsTime));
    m_stateLabel->setText(model.rightsDesc);
}

void ECGuideRewardCellDetailView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // Half the width inside the two margins of 15, never negative: a row 335 wide gives 152 for
    // the time and 152 for the status.
    const int half = qMax(0, (w - 30) / 2);
    // Placed as the card's own four labels: 15 and 40 below the top.
    m_orderNumberLabel->setGeometry(15, 15, qMax(0, w - 30 - 110), 20);
    m_amountLabel->setGeometry(w - 15 - 110, 15, 110, 20);
    m_dateLabel->setGeometry(15, 40, half, 19);
    m_stateLabel->setGeometry(15 + half, 40, half, 19);
    // HalfLine paints only the bottom half point of this one-pixel frame, so the frame has to end
    // on the row's last pixel.
    m_line->setGeometry(15, height() - 1, qMax(0, w - 30), 1);
}

#include "moc_ECGuideRewardCellDetailView.cpp"
