/*
 * Draws a chip as a filled pill with a label on top. The button's own text keeps the full title
 * while the label shows a version shortened to the current width, so each resize can start again
 * from the full title.
 */
#include "ECOpenBillSearchGoodsTitleItem.h"

#include "ECOpenBillSearchStyle.h"
#include "ECTSPublicStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
// Shared by the label, the shortening and the width measurement, so that measured and drawn text
// agree.
QFont titleItemFont() { return ECTSPublicStyle::systemFont(12); }
} // namespace

ECOpenBillSearchGoodsTitleItem::ECOpenBillSearchGoodsTitleItem(QWidget *parent)
    : QAbstractButton(parent)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setFont(titleItemFont());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Lets presses on the text reach the button itself.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECOpenBillSearchGoodsTitleItem::configureItemWithTitle(const QString &title, bool highlighted)
{
    using namespace ECOpenBillSearchChipStyle;
    m_highlighted = highlighted;
    setText(title);
    const QColor color = highlighted ? ECTSPublicStyle::hex(kHotTextHex) : ECTSPublicStyle::theme(kMainThreeId);
    ECTSPublicStyle::setTextColor(m_titleLabel, color);
    m_titleLabel->setText(QFontMetrics(titleItemFont()).elidedText(title, Qt::ElideRight, qMax(0, width() - 20)));
    update();
}

int ECOpenBillSearchGoodsTitleItem::itemWidthForTitle(const QString &title, int maxWidth)
{
    // The label gives up 20 for its side margins, so 22 leaves 2 spare: a text 40 wide gets a chip
    // of 62 and a label of 42, and is not shortened.
    return qMin(QFontMetrics(titleItemFont()).horizontalAdvance(title) + 22, maxWidth);
}

void ECOpenBillSearchGoodsTitleItem::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_titleLabel->setGeometry(10, 0, qMax(0, width() - 20), height());
    m_titleLabel->setText(QFontMetrics(titleItemFont()).elidedText(text(), Qt::ElideRight, qMax(0, width() - 20)));
}

void ECOpenBillSearchGoodsTitleItem::paintEvent(QPaintEvent *)
{
    using namespace ECOpenBillSearchChipStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A radius of half the height makes the ends semicircles, 15 for a chip 30 high.
    path.addRoundedRect(rect(), height() / 2.0, height() / 2.0);
    painter.fillPath(path, ECTSPublicStyle::hex(m_highlighted ? kHotBackgroundHex : kRecentBackgroundHex));
}

#include "moc_ECOpenBillSearchGoodsTitleItem.cpp"
