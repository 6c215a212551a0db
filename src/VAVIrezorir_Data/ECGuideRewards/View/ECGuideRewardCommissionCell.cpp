/*
 * Shows one commission record as a card, in a form chosen by the number the record carries: a
 * trade id makes it an income record, otherwise a settlement number makes it a settlement record.
 * A fill empties the row, sets the texts of the chosen form, writes the row's height into the
 * record and places the children. heightFor makes the same choice without needing a row, so the
 * two have to change together. layoutCard runs after a fill and on each resize, and relies on the
 * deduction rows and the reason flag the last fill left.
 */
#include "ECGuideRewardCommissionCell.h"

#include "ECGuideRewardCellDetailView.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideRewardText.h"
#include "QNString.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
QString grcReason(const ECGuideRewardRecordInfoModel &record)
{
    return QStringLiteral("失败原因:%1").arg(record.desc);
}

// The height of the reason's text in the 12-point face at `width`.
double grcReasonHeight(const QString &text, double width)
{
    // Has to be the font m_descLabel is given in the constructor, or the measured height no longer
    // fits the shown text.
    const QFontMetricsF metrics(ECGuideRewardStyle::systemFont(12));
    // The box is practically endless in height, so only the width breaks the lines; the minimum of
    // 1 keeps it valid in a row narrower than its margins.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, qMax(1.0, width), 1e6), Qt::TextWordWrap, text);
    return std::ceil(bounds.height());
}
} // namespace

ECGuideRewardCommissionCell::ECGuideRewardCommissionCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    S::setBackground(contentView(), S::theme("kAssist_sex"));
    m_contentBG = new QWidget(contentView());
    m_contentBG->setObjectName(QStringLiteral("rewardRecordCard"));
    S::card(m_contentBG, S::hex(S::kCardColour), 0);
    m_orderNumberLabel = S::label(m_contentBG, S::systemFont(14), S::theme("kMain_three"));
    m_amountLabel = S::label(m_contentBG, S::systemFont(14, true), S::theme("kMain_two"), Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel = S::label(m_contentBG, S::systemFont(13), S::theme("kMain_three"));
    m_stateLabel = S::label(m_contentBG, S::systemFont(13), S::theme("kMain_three"), Qt::AlignRight | Qt::AlignVCenter);
    m_detailView = new QWidget(m_contentBG);
    m_detailView->setObjectName(QStringLiteral("rewardRecordPanel"));
    S::card(m_detailView, S::hex(S::kPage), 5);
    m_detailView->hide();
    m_descLabel = S::label(m_detailView, S::systemFont(12), S::theme("kMain_three"), Qt::AlignLeft | Qt::AlignTop);
    m_descLabel->setWordWrap(true);
    m_descLabel->hide();
}

// The trade id is tested first, as in fill, so an income record's desc adds no height. Two
// deductions give 84 + 2 * 73.5 = 231.
double ECGuideRewardCommissionCell::heightFor(const ECGuideRewardRecordInfoModel &record, double rowWidth)
{
    // Null-like texts ("null", "<null>") count as empty, as everywhere the server's texts are read.
    if (!QNString::isEmpty(record.tradeId))
        return kBaseHeight + ECGuideRewardCellDetailView::kHeight * double(record.rightsList.size());
    // The 50 is what layoutCard takes off the row's width around the reason: 20 for the panel and
    // 30 for the label inside it. A row 375 wide wraps the text at 325.
    if (!QNString::isEmpty(record.settleNo) && !QNString::isEmpty(record.desc))
        return kBaseHeight + kReasonExtra + grcReasonHeight(grcReason(record), rowWidth - 50);
    return kBaseHeight;
}

void ECGuideRewardCommissionCell::clear()
{
    // A reused row starts empty: no labels, no deductions of an earlier record.
    qDeleteAll(m_rightsRows);
    // The rows were deleted just above, so their pointers have to leave the list before layoutCard
    // walks it. Pointers taken from rightsRows() end with the next fill.
    m_rightsRows.clear();
    for (QLabel *label : {m_orderNumberLabel, m_amountLabel, m_dateLabel, m_stateLabel, m_descLabel})
        label->clear();
    m_descLabel->hide();
    m_detailView->hide();
    m_showsReason = false;
    // Only the settlement branch of fill colours the amount, so without this an income record
    // could inherit the colour of a failed settlement.
    ECGuideRewardStyle::setTextColor(m_amountLabel, ECGuideRewardStyle::theme("kMain_two"));
}

void ECGuideRewardCommissionCell::fill(ECGuideRewardRecordInfoModel &record)
{
    namespace S = ECGuideRewardStyle;
    clear();
    // A row not yet given a width is measured at the design's 375.
    const double rowWidth = width() > 0 ? width() : S::kScreenWidth;
    if (!QNString::isEmpty(record.tradeId)) {
        m_orderNumberLabel->setText(QStringLiteral("订单编号:%1").arg(record.tradeId));
        m_amountLabel->setText(ECGuideRewardText::amount(record.amount, QStringLiteral("+"), m_sign));
        m_dateLabel->setText(ECGuideRewardText::time(record.tradeTime));
        m_stateLabel->setText(record.statusDesc);
        for (const ECGuideRewardRecordRightInfoModel &right : record.rightsList) {
            auto *row = new ECGuideRewardCellDetailView(m_detailView);
            row->setInfoModel(right, m_sign);
            row->show();
            m_rightsRows.append(row);
        }
        // Without deductions the panel stays hidden and the card is just its four labels.
        m_detailView->setVisible(!m_rightsRows.isEmpty());
    } else if (!QNString::isEmpty(record.settleNo)) {
        m_orderNumberLabel->setText(QStringLiteral("结算单号:%1").arg(record.settleNo));
        const char *colour = "kMain_two";
        QString sign = QStringLiteral("+");
        if (record.settleStatus == 1) {
            m_stateLabel->setText(QStringLiteral("结算中"));
        } else if (record.settleStatus == 2) {
            m_stateLabel->setText(QStringLiteral("结算成功"));
        } else {
            // Any status other than 1 or 2 counts as failed, and only then does the amount take
            // the minus and the accent colour.
            m_stateLabel->setText(QStringLiteral("结算失败"));
            sign = QStringLiteral("-");
            colour = "kAssist_one";
        }
        m_amountLabel->setText(ECGuideRewardText::amount(record.settleAmount, sign, m_sign));
        S::setTextColor(m_amountLabel, S::theme(colour));
        m_dateLabel->setText(ECGuideRewardText::time(record.settleTime));
        // The reason depends on desc alone, not on the status, which is also how heightFor counts
        // it.
        if (!QNString::isEmpty(record.desc)) {
            m_descLabel->setText(grcReason(record));
            m_descLabel->show();
            m_detailView->show();
            m_showsReason = true;
        }
    }
    record.cellHeight = heightFor(record, rowWidth);
    layoutCard();
}

void ECGuideRewardCommissionCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks nothing at run time, so the model has to be an ECGuideRewardRecordInfoModel.
    // A null one leaves the row as it was. The height is written into the shared record itself,
    // not a copy.
    if (auto record = std::static_pointer_cast<ECGuideRewardRecordInfoModel>(model))
        fill(*record);
}

void ECGuideRewardCommissionCell::layoutCard()
{
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int h = contentView()->height() > 0 ? contentView()->height() : height();
    // The 10 left below the card is the gap between rows and is part of the 84 of a bare record.
    m_contentBG->setGeometry(0, 0, w, qMax(0, h - 10));
    const int cw = m_contentBG->width();
    const int ch = m_contentBG->height();
    m_orderNumberLabel->setGeometry(15, 15, qMax(0, cw - 30 - 120), 20);
    m_amountLabel->setGeometry(cw - 15 - 120, 15, 120, 20);
    m_dateLabel->setGeometry(15, 40, qMax(0, (cw - 30) / 2), 19);
    m_stateLabel->setGeometry(15 + (cw - 30) / 2, 40, qMax(0, (cw - 30) / 2), 19);
    // With a reason of text height t the row is 114 + t, the card 104 + t and this panel 25 + t;
    // the label below then gets 5 + t, enough for the whole text.
    m_detailView->setGeometry(10, 69, qMax(0, cw - 20), qMax(0, ch - 69 - 10));
    for (int i = 0; i < m_rightsRows.size(); ++i)
        m_rightsRows.at(i)->setGeometry(0, int(ECGuideRewardCellDetailView::kHeight * i), m_detailView->width(),
                                        int(ECGuideRewardCellDetailView::kHeight));
    if (m_showsReason)
        m_descLabel->setGeometry(15, 10, qMax(0, m_detailView->width() - 30), qMax(0, m_detailView->height() - 20));
}

void ECGuideRewardCommissionCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

#include "moc_ECGuideRewardCommissionCell.cpp"
