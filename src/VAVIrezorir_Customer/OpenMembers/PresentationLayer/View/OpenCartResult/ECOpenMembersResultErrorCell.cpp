/*
 * Shows one wrapped, centred text and tells how tall a row must be to hold it. preferredHeight
 * measures the stored reason in the label's font, at the wrap width resizeEvent gives the label
 * for the same cell width; the two must change together or lines get cut off.
 */
#include "ECOpenMembersResultErrorCell.h"

#include "ECOpenMembersResultStyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace OMResultStyle = ECOpenMembersResultStyle;

namespace {
constexpr int kOmErrorTop = 10;
} // namespace

ECOpenMembersResultErrorCell::ECOpenMembersResultErrorCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_reasonLabel = new QLabel(contentView());
    m_reasonLabel->setTextFormat(Qt::PlainText);
    m_reasonLabel->setWordWrap(true);
    m_reasonLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_reasonLabel->setFont(OMResultStyle::systemFont(OMResultStyle::kInfoFont));
    OMResultStyle::setTextColor(m_reasonLabel, OMResultStyle::hex(OMResultStyle::kValueHex));
    setShowsSeparator(false);
}

void ECOpenMembersResultErrorCell::setErrorReason(const QString &reason)
{
    m_errorReason = reason;
    m_reasonLabel->setText(reason);
}

// Set the reason first, since it is what gets measured. At a screen width of 375 the text wraps at
// 305, and a text 40 high gives 40 + 2 * 10 = 60.
int ECOpenMembersResultErrorCell::preferredHeight(int screenWidth) const
{
    const int wrap = qMax(1, screenWidth - OMResultStyle::kErrorWrapInset);
    // The height of 10000 only leaves room for the text to grow; the wrap width shapes the result.
    const QRect box = QFontMetrics(m_reasonLabel->font()).boundingRect(QRect(0, 0, wrap, 10000), Qt::TextWordWrap,
                                                                        m_errorReason);
    return box.height() + 2 * kOmErrorTop;
}

void ECOpenMembersResultErrorCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int wrap = qMax(1, contentView()->width() - OMResultStyle::kErrorWrapInset);
    m_reasonLabel->setGeometry((contentView()->width() - wrap) / 2, kOmErrorTop, wrap,
                               qMax(0, contentView()->height() - 2 * kOmErrorTop));
}

#include "moc_ECOpenMembersResultErrorCell.cpp"
