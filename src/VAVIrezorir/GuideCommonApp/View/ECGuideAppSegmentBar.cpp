/*
 * Puts one flat button per title on a content widget that may be wider than the scroll area
 * showing it, and keeps fonts, colours and the indicator line in step with m_selectedIndex. New
 * titles go through rebuild, which replaces the buttons; a change of selection needs only restyle,
 * which also scrolls the chosen button into view. A tap calls the tap block, while
 * setSelectedIndex called from code reports nothing.
 */
#include "ECGuideAppSegmentBar.h"

#include "ECGuideSubPagesStyle.h"
#include "QNSidewaysScroll.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kGasIndicatorWidth = 20;
constexpr int kGasPadding = 15;
} // namespace

ECGuideAppSegmentBar::ECGuideAppSegmentBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guideAppSegmentBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideAppSegmentBar { background: white; }"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(ECGuideSubPagesStyle::kSegmentShadowColor);
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
    m_strip = new QScrollArea(this);
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the width rebuild gives it; a resizable widget would be fitted to the
    // viewport and leave nothing to scroll.
    m_strip->setWidgetResizable(false);
    m_strip->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    QNSidewaysScroll::passVerticalWheel(m_strip);
    // Made without a parent because setWidget below takes ownership.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("guideAppSegmentContent"));
    m_content->setStyleSheet(QStringLiteral("#guideAppSegmentContent { background: white; }"));
    m_strip->setWidget(m_content);
    m_indicator = new QWidget(m_content);
    m_indicator->setAttribute(Qt::WA_StyledBackground);
    m_indicator->setStyleSheet(QStringLiteral("background: %1;").arg(ECGuideSubPagesStyle::css(ECGuideSubPagesStyle::theme("kMain_one"))));
}

void ECGuideAppSegmentBar::setTitles(const QStringList &titles)
{
    // An unchanged list keeps its buttons, and with them the scroll position.
    if (titles == m_titles && m_buttons.size() == titles.size())
        return;
    m_titles = titles;
    // With index 4 selected, a new list of 3 titles falls back to the first.
    if (m_selectedIndex >= m_titles.size())
        m_selectedIndex = 0;
    rebuild();
}

void ECGuideAppSegmentBar::rebuild()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    int x = 0;
    for (int i = 0; i < m_titles.size(); ++i) {
        auto *button = new QPushButton(m_titles.at(i), m_content);
        button->setObjectName(QStringLiteral("guideAppSegment"));
        button->setFlat(true);
        button->setFont(ECGuideSubPagesStyle::regular(14));
        // Measured once in the unselected font: a text 56 wide gives a button of 86. Restyling
        // changes the font but not the geometry, so neighbours do not shift when the selection
        // moves.
        const int w = QFontMetrics(button->font()).horizontalAdvance(m_titles.at(i)) + 2 * kGasPadding;
        button->setGeometry(x, 0, w, kHeight);
        x += w;
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (i == m_selectedIndex)
                return;
            const int from = m_selectedIndex;
            // Runs before the index changes, so selectedIndex() still gives the old one inside the
            // block.
            if (m_tapBlock)
                m_tapBlock(from, i);
            setSelectedIndex(i);
        });
        button->show();
        m_buttons << button;
    }
    m_content->resize(qMax(x, width()), kHeight);
    // Buttons made just now lie above the older indicator and would cover it.
    m_indicator->raise();
    restyle();
}

void ECGuideAppSegmentBar::setSelectedIndex(int index)
{
    // An index out of range selects the first title. This includes every index given while there
    // are no buttons, so titles must be set before a selection can hold.
    if (index < 0 || index >= m_buttons.size())
        index = 0;
    m_selectedIndex = index;
    restyle();
}

void ECGuideAppSegmentBar::restyle()
{
    using namespace ECGuideSubPagesStyle;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool selected = i == m_selectedIndex;
        m_buttons.at(i)->setFont(selected ? bold(15) : regular(14));
        m_buttons.at(i)->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }")
                                           .arg(css(theme(selected ? "kMain_one" : "kMain_three"))));
    }
    if (m_selectedIndex < m_buttons.size()) {
        const QRect r = m_buttons.at(m_selectedIndex)->geometry();
        // For a button at x 86 and 80 wide the centre is 125, so the line starts at 115; at y 44
        // and 3 high it leaves 3 free below.
        m_indicator->setGeometry(r.center().x() - kGasIndicatorWidth / 2, kHeight - 6, kGasIndicatorWidth, 3);
        m_indicator->show();
        m_strip->ensureWidgetVisible(m_buttons.at(m_selectedIndex), 0, 0);
    } else {
        m_indicator->hide();
    }
}

void ECGuideAppSegmentBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, width(), kHeight);
    // Only widens the content, so titles past the right edge are not cut; rebuild works the width
    // out afresh.
    m_content->resize(qMax(m_content->width(), width()), kHeight);
}

#include "moc_ECGuideAppSegmentBar.cpp"
