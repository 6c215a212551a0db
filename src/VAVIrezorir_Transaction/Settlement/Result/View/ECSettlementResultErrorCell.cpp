/*
 * Shows one failure text in a label that fills the row, and works out how tall the row must be for
 * that text. The height depends on both the text and the width, so setErrorReason() has to run
 * before preferredHeight() for the answer to fit the reason shown.
 */
#include "ECSettlementResultErrorCell.h"

#include "ECSettlementResultStyle.h"

#include <QLabel>

namespace ResultStyle = ECSettlementResultStyle;

namespace {
constexpr int kErrorVertical = 12;
} // namespace

ECSettlementResultErrorCell::ECSettlementResultErrorCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_errorReasonLabel = new QLabel(contentView());
    m_errorReasonLabel->setFont(ResultStyle::systemFont(ResultStyle::kInfoFontPixels));
    m_errorReasonLabel->setAlignment(Qt::AlignCenter);
    m_errorReasonLabel->setWordWrap(true);
    // The reason comes from the server: never read as markup.
    m_errorReasonLabel->setTextFormat(Qt::PlainText);
    ResultStyle::setTextColor(m_errorReasonLabel, ResultStyle::hex(ResultStyle::kValueHex));
    setShowsSeparator(false);
}

QString ECSettlementResultErrorCell::errorReason() const { return m_errorReasonLabel->text(); }

void ECSettlementResultErrorCell::setErrorReason(const QString &reason) { m_errorReasonLabel->setText(reason); }

int ECSettlementResultErrorCell::preferredHeight(int width) const
{
    // The text width here must match the one resizeEvent() gives the label, or the lines wrap
    // differently from what was measured. At width 375 it is 375 - 30 = 345; a label 34 high then
    // gives 34 + 24 = 58, while one under 11 high gets the minimum of 35.
    const int textWidth = qMax(1, width - 2 * ResultStyle::kInfoSide);
    return qMax(ResultStyle::kInfoRowHeight, m_errorReasonLabel->heightForWidth(textWidth) + 2 * kErrorVertical);
}

void ECSettlementResultErrorCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_errorReasonLabel->setGeometry(ResultStyle::kInfoSide, 0, qMax(0, contentView()->width() - 2 * ResultStyle::kInfoSide),
                                    contentView()->height());
}

#include "moc_ECSettlementResultErrorCell.cpp"
