/*
 * Lays out a title and three optional buttons by hand, without a Qt layout. The setters for texts,
 * visibility and top space, as well as a resize, end in layoutParts, which recomputes the whole
 * row from the current state. A button with a title is placed as a link from the right edge, one
 * without as an icon behind the title. Clicks on the buttons meet in desAction, which passes the
 * button, its tag and the section to one callback.
 */
#include "ECStatisticsSectionHeader.h"

#include "ECDataStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

ECStatisticsSectionHeader::ECStatisticsSectionHeader(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECStatisticsSectionHeader"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ECDataStyle::systemFont(ECDataStyle::kSectionTitleFontSize, true));
    ECDataStyle::setTextColor(m_titleLabel, ECDataStyle::sectionTitle());
    m_desBtn = makeButton(kDesButtonTag, "ECStatistics_section_des");
    m_subBtn = makeButton(kSubButtonTag, "ECStatistics_section_sub");
    m_tendencyBtn = makeButton(kTendencyButtonTag, "ECStatistics_section_tendency");
    // The children must exist by now, since layoutParts uses them and a resize leads there. A
    // frame without positive width and height is ignored, position included, and the size hint of
    // 375 x 44 is used.
    if (frame.isValid())
        setGeometry(frame);
    else
        resize(sizeHint());
    // Qt holds back the resize event of a widget not yet shown, so the first layout is asked for
    // here.
    layoutParts();
}

QNButton *ECStatisticsSectionHeader::makeButton(int tag, const char *picture)
{
    auto *button = new QNButton(this);
    button->setObjectName(QString::fromLatin1(picture));
    button->setProperty("tag", tag);
    const int icon = ECDataStyle::kSectionIconSize;
    button->setImage(QNImageAsset::imageNamed(QString::fromLatin1(picture), QSize(icon, icon)));
    button->setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so that isHidden() tells layoutParts which buttons are wanted even while
    // the header itself is not on screen.
    button->hide();
    connect(button, &QAbstractButton::clicked, this, [this, button] { desAction(button); });
    return button;
}

void ECStatisticsSectionHeader::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    layoutParts();
}

QString ECStatisticsSectionHeader::title() const
{
    return m_titleLabel->text();
}

// The detail title belongs to the tendency button. The text is set before the visibility because
// the layout run by setShowTendencyChart reads it; an empty title hides the button and gives it
// back its icon, which setShowTendencyChart(true) can then show alone.
void ECStatisticsSectionHeader::setDetailTitle(const QString &title)
{
    m_detailTitle = title;
    titleButton(m_tendencyBtn, title, "ECStatistics_section_tendency");
    setShowTendencyChart(!title.isEmpty());
}

void ECStatisticsSectionHeader::setSubDetailTitle(const QString &title)
{
    m_subDetailTitle = title;
    titleButton(m_subBtn, title, "ECStatistics_section_sub");
    setShowSubBtn(!title.isEmpty());
}

// Does not lay out anything itself: a changed title changes the button's width and side, so the
// caller has to follow with a layout.
void ECStatisticsSectionHeader::titleButton(QNButton *button, const QString &title, const char *picture)
{
    // A titled button is a text link ("查看详情", "提成方案"); without a title it is its icon.
    button->setTitle(title);
    if (title.isEmpty()) {
        const int icon = ECDataStyle::kSectionIconSize;
        button->setImage(QNImageAsset::imageNamed(QString::fromLatin1(picture), QSize(icon, icon)));
        return;
    }
    button->setImage(QImage());
    button->setTitleFont(ECDataStyle::systemFont(ECDataStyle::kSectionLinkFontSize));
    button->setTitleColor(ECDataStyle::sectionLink());
}

void ECStatisticsSectionHeader::setShowDesBtn(bool show)
{
    m_showDes = show;
    // Visibility changes before the layout, which goes by the button's hidden state and not by the
    // stored flag.
    m_desBtn->setVisible(show);
    layoutParts();
}

void ECStatisticsSectionHeader::setShowSubBtn(bool show)
{
    m_showSub = show;
    m_subBtn->setVisible(show);
    layoutParts();
}

void ECStatisticsSectionHeader::setShowTendencyChart(bool show)
{
    m_showTendency = show;
    m_tendencyBtn->setVisible(show);
    layoutParts();
}

void ECStatisticsSectionHeader::setShowTopSpace(bool show)
{
    m_showTopSpace = show;
    layoutParts();
}

void ECStatisticsSectionHeader::desAction(QNButton *button)
{
    if (!button || !callback)
        return;
    // The section is read at the click, so a later change of it is what the callback receives.
    callback(button, button->property("tag").toInt(), section);
}

QSize ECStatisticsSectionHeader::sizeHint() const
{
    return {375, ECDataStyle::kSectionHeaderHeight};
}

void ECStatisticsSectionHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

int ECStatisticsSectionHeader::buttonWidth(QNButton *button)
{
    // A titled button ("查看详情", "提成方案") is as wide as its title.
    const int square = ECDataStyle::kSectionButtonSize;
    return button->titleForState(QNControlState::Normal).isEmpty() ? square : qMax(square, button->sizeHint().width());
}

void ECStatisticsSectionHeader::layoutParts()
{
    const int top = m_showTopSpace ? ECDataStyle::kSectionTopSpace : 0;
    // The row is 5 pixels shorter than the header with or without the top space, so switching that
    // space moves the row down without resizing it: 39 of 44 pixels, with buttons at y = 7 or 12.
    const int rowHeight = height() - ECDataStyle::kSectionTopSpace;
    const int buttonSize = ECDataStyle::kSectionButtonSize;
    // Room for the shown buttons, so a long title is elided instead of covering them.
    int buttonsWidth = 0;
    for (QNButton *button : {m_desBtn, m_subBtn, m_tendencyBtn}) {
        if (!button->isHidden())
            buttonsWidth += buttonWidth(button) + ECDataStyle::kSectionButtonGap;
    }
    const int left = ECDataStyle::kSectionTitleLeft;
    // For a width of 375 and one icon, 375 - 15 - 15 - 28 leaves 317 for the title; qMax keeps a
    // very narrow header from giving a negative width.
    const int maxTitle = qMax(0, width() - left - ECDataStyle::kSectionRightMargin - buttonsWidth);
    const QFontMetrics metrics(m_titleLabel->font());
    const int titleWidth = qMin(metrics.horizontalAdvance(m_titleLabel->text()) + 2, maxTitle);
    m_titleLabel->setGeometry(left, top, titleWidth, rowHeight);
    int x = left + titleWidth + ECDataStyle::kSectionButtonGap;
    int right = width() - ECDataStyle::kSectionRightMargin;
    const int buttonY = top + (rowHeight - buttonSize) / 2;
    // Icons follow the title; text links sit at the right edge.
    for (QNButton *button : {m_tendencyBtn, m_subBtn}) {
        if (button->isHidden() || button->titleForState(QNControlState::Normal).isEmpty())
            continue;
        // Works from right to left, so the tendency link is outermost: in a width of 375, a
        // 60-wide link starts at 300 and the sub link ends at 296.
        right -= buttonWidth(button);
        button->setGeometry(right, buttonY, buttonWidth(button), buttonSize);
        right -= ECDataStyle::kSectionButtonGap;
    }
    for (QNButton *button : {m_desBtn, m_subBtn, m_tendencyBtn}) {
        if (button->isHidden() || !button->titleForState(QNControlState::Normal).isEmpty())
            continue;
        // Hidden buttons take no place, so the icons close up: after a title 66 wide the first is
        // at 15 + 66 + 4 = 85, the next at 113.
        button->setGeometry(x, buttonY, buttonSize, buttonSize);
        x += buttonSize + ECDataStyle::kSectionButtonGap;
    }
}

#include "moc_ECStatisticsSectionHeader.cpp"
