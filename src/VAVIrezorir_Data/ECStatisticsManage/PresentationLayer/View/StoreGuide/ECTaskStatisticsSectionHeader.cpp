/*
 * Lays out and styles a section heading whose two switch buttons act as a pair, one of them
 * chosen. The three buttons share one path: makeButton stores the tag as a property, and a click
 * goes through tapped, which reads the tag back, restyles the pair and then tells the owner. The
 * title's measured width decides where the tips button stands, so a new text needs a fresh layout
 * just as a new size does.
 */
#include "ECTaskStatisticsSectionHeader.h"

#include "ECStatisticsGuideStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>

using namespace ECStatisticsGuideStyle;

ECTaskStatisticsSectionHeader::ECTaskStatisticsSectionHeader(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackground(this, pageGround());
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(systemFont(16, true));
    setTextColor(m_title, titleText());
    m_tips = makeButton(kTipsTag);
    m_tips->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_TaskTips"), QSize(16, 16)));
    m_left = makeButton(kLeftTag);
    m_right = makeButton(kRightTag);
    for (QNButton *button : {m_left, m_right}) {
        button->setTitleColor(tertiaryText());
        button->setTitleColor(accent(), QNControlState::Selected);
    }
    // m_state already holds the left tag here, but neither button is styled yet. setBtnStateType
    // has no early return for an unchanged tag, so this call gives both their first font, border
    // and selection.
    setBtnStateType(kLeftTag);
}

QNButton *ECTaskStatisticsSectionHeader::makeButton(int tag)
{
    auto *button = new QNButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(tag));
    button->setProperty("tag", tag);
    connect(button, &QAbstractButton::clicked, this, [this, button] { tapped(button); });
    return button;
}

// Lays out again at once, because the tips button's x depends on the text's width and no resize
// event follows a change of text.
void ECTaskStatisticsSectionHeader::setTitleStr(const QString &title)
{
    m_title->setText(title);
    layoutParts();
}

// A list shorter than two leaves the remaining button with an empty title, as value() returns an
// empty string past the end.
void ECTaskStatisticsSectionHeader::setBtnTitles(const QStringList &titles)
{
    m_left->setTitle(titles.value(0));
    m_right->setTitle(titles.value(1));
}

void ECTaskStatisticsSectionHeader::setBtnStateType(int tag)
{
    if (tag != kLeftTag && tag != kRightTag)
        return;
    m_state = tag;
    const auto style = [](QNButton *button, bool chosen) {
        button->setSelected(chosen);
        button->setTitleFont(systemFont(12, chosen));
        // The button paints itself: its own border, not a style sheet it would not draw.
        button->setCornerRadius(4);
        button->setBorder(1, chosen ? accent() : separator());
    };
    style(m_left, tag == kLeftTag);
    style(m_right, tag == kRightTag);
}

// The state changes before the callback runs, so the owner can already read the new choice from
// btnStateType(). A tap on the button already chosen calls back again.
void ECTaskStatisticsSectionHeader::tapped(QNButton *button)
{
    const int tag = button->property("tag").toInt();
    setBtnStateType(tag);
    if (callback)
        callback(button, tag, section);
}

void ECTaskStatisticsSectionHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// At 375 by 44 with a title measuring 100, the title takes 102, the tips button stands at x 121, y
// 10, the left button at x 208 and the right one at x 288, both at y 9. A title measuring 200 is
// held to 140, which puts the tips button at x 159.
void ECTaskStatisticsSectionHeader::layoutParts()
{
    const int h = height();
    // The tips button follows the title, as the explanation button of the other sections does.
    const int titleWidth = qMin(QFontMetrics(m_title->font()).horizontalAdvance(m_title->text()) + 2, 140);
    m_title->setGeometry(15, 0, titleWidth, h);
    m_tips->setGeometry(15 + titleWidth + 4, (h - 24) / 2, 24, 24);
    m_right->setGeometry(width() - 15 - 72, (h - 26) / 2, 72, 26);
    m_left->setGeometry(width() - 15 - 72 - 8 - 72, (h - 26) / 2, 72, 26);
}

#include "moc_ECTaskStatisticsSectionHeader.cpp"
