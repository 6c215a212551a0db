/*
 * Builds a title label and a borderless input on the cell's content view and stretches the input
 * over the width to the right of the title. The two setters keep a copy of the text and pass it to
 * the widget, so the getters answer from the copy. What the user types stays in the line edit
 * alone; no method here clears it.
 */
#include "ECOrderSelfPickPointBeachRemarkCell.h"

#include "ECOrderPickupStyle.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kRemarkSide = 15;
constexpr int kRemarkTitleWidth = 80;
constexpr double kRemarkFontSize = 14;
} // namespace

ECOrderSelfPickPointBeachRemarkCell::ECOrderSelfPickPointBeachRemarkCell(CellStyle style,
                                                                         const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QNStylePalette::setBackground(this, Qt::white);

    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECOrderPickupStyle::font(kRemarkFontSize));
    ECTSPublicStyle::setTextColor(m_titleLabel, ECOrderPickupStyle::hex(ECOrderPickupStyle::kTitleHex));

    m_contentTextField = new QLineEdit(contentView());
    m_contentTextField->setObjectName(QStringLiteral("contentTextField"));
    m_contentTextField->setFrame(false);
    m_contentTextField->setFont(ECOrderPickupStyle::font(kRemarkFontSize));
    // The palette is copied, changed and set back because palette() returns a const reference; the
    // other roles stay as they were.
    QPalette field = m_contentTextField->palette();
    field.setColor(QPalette::PlaceholderText, ECOrderPickupStyle::hex(ECOrderPickupStyle::kPlaceholderHex));
    field.setColor(QPalette::Base, Qt::white);
    m_contentTextField->setPalette(field);
}

ECOrderSelfPickPointBeachRemarkCell::~ECOrderSelfPickPointBeachRemarkCell() = default;

void ECOrderSelfPickPointBeachRemarkCell::setTitleStr(const QString &title)
{
    m_titleStr = title;
    m_titleLabel->setText(title);
}

void ECOrderSelfPickPointBeachRemarkCell::setPlaceholderStr(const QString &placeholder)
{
    m_placeholderStr = placeholder;
    m_contentTextField->setPlaceholderText(placeholder);
}

void ECOrderSelfPickPointBeachRemarkCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = height();
    m_titleLabel->setGeometry(kRemarkSide, 0, kRemarkTitleWidth, h);
    // 15 + 80 + 10 = 105; at 375 wide the field gets 375 - 105 - 15 = 255. On a cell narrower than
    // 120 the difference is negative and qMax holds the width at 0.
    const int left = kRemarkSide + kRemarkTitleWidth + 10;
    m_contentTextField->setGeometry(left, 0, qMax(0, width() - left - kRemarkSide), h);
}

#include "moc_ECOrderSelfPickPointBeachRemarkCell.cpp"
