/*
 * Offers three filter buttons and reports the chosen kind. A click goes to that button's action,
 * which passes a fixed kind to report; report restyles the buttons and then calls the outside
 * handler. Styling clears the selected look from all three before giving it to one, and m_selected
 * follows it. The constructor styles the first button directly, bypassing report, so no handler
 * call results.
 */
#include "ECMyCustomerDetailBehaviorHeaderView.h"
#include "QNRoundedBox.h"

#include "ECCustomerDetailTabsStyle.h"

#include <QPushButton>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

ECMyCustomerDetailBehaviorHeaderView::ECMyCustomerDetailBehaviorHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_allBtn(new QPushButton(QStringLiteral("全部"), this))
    , m_browseBtn(new QPushButton(QStringLiteral("浏览"), this))
    , m_shareBtn(new QPushButton(QStringLiteral("分享"), this))
{
    for (QPushButton *button : {m_allBtn, m_browseBtn, m_shareBtn}) {
        button->setFont(ECTabsStyle::systemFont(13));
        button->setCursor(Qt::PointingHandCursor);
    }
    // The actions are public and also take a button, so other code can trigger a choice; it should
    // pass the button belonging to that action, as the kind is fixed but the look goes to the
    // button given.
    connect(m_allBtn, &QPushButton::clicked, this, [this] { onClickAllBtnAction(m_allBtn); });
    connect(m_browseBtn, &QPushButton::clicked, this, [this] { onClickBrowseBtnBtnAction(m_browseBtn); });
    connect(m_shareBtn, &QPushButton::clicked, this, [this] { onClickShareBtnAction(m_shareBtn); });
    resize(int(QWidget::width()), 50);
    // A new header starts on "all", without reporting it.
    changeBtnStyle(m_allBtn);
}

void ECMyCustomerDetailBehaviorHeaderView::onClickAllBtnAction(QPushButton *button)
{
    report(All, button);
}

void ECMyCustomerDetailBehaviorHeaderView::onClickBrowseBtnBtnAction(QPushButton *button)
{
    report(Browse, button);
}

void ECMyCustomerDetailBehaviorHeaderView::onClickShareBtnAction(QPushButton *button)
{
    report(Share, button);
}

// The look changes before the handler runs, so selectedBtn() already returns the tapped button
// inside it. Kinds do not follow the screen order: from left to right the buttons report 0, 2 and
// 1.
void ECMyCustomerDetailBehaviorHeaderView::report(int kind, QPushButton *button)
{
    changeBtnStyle(button);
    if (onClickBtnActionBlock)
        onClickBtnActionBlock(kind, button);
}

void ECMyCustomerDetailBehaviorHeaderView::changeBtnStyle(QPushButton *button)
{
    for (QPushButton *each : {m_allBtn, m_browseBtn, m_shareBtn})
        changeBtnStyle(false, each);
    changeBtnStyle(true, button);
}

// Sets the complete look for either state, so no trace of the former one has to be removed first.
// A null button is ignored.
void ECMyCustomerDetailBehaviorHeaderView::changeBtnStyle(bool selected, QPushButton *button)
{
    if (!button)
        return;
    const QString background = selected ? ECTabsStyle::hex(ECTabsStyle::kKindSelectedHex).name() : QStringLiteral("white");
    const QString title = selected ? QStringLiteral("white") : ECTabsStyle::hex(ECTabsStyle::kKindTitleHex).name();
    const QString border = ECTabsStyle::hex(selected ? ECTabsStyle::kKindSelectedHex : ECTabsStyle::kKindBorderHex).name();
    // The first arg call fills %1 and %2 together and the second fills %3, giving a radius of
    // "11px". That is half the button height of 22 used in resizeEvent, so the ends are fully
    // round.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px; }")
                              .arg(background, title)
                              .arg(ECTabsStyle::kKindButtonRadius));
    // The border drawn at its half point (a style sheet rounds it to a whole pixel).
    QNRoundedBox::apply(button, {double(ECTabsStyle::kKindButtonRadius), QColor(), double(ECTabsStyle::kKindButtonBorder),
                                 QColor(border), false});
    button->setProperty("qnSelected", selected);
    // Clearing a button leaves m_selected alone; it moves when the next button is selected.
    if (selected)
        m_selected = button;
}

void ECMyCustomerDetailBehaviorHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = 60;
    const int buttonHeight = 22;
    // At the starting height of 50 the buttons sit at y = 14, and they stay centred if the height
    // changes.
    const int y = (height() - buttonHeight) / 2;
    int x = ECTabsStyle::kInset;
    for (QPushButton *button : {m_allBtn, m_browseBtn, m_shareBtn}) {
        button->setGeometry(x, y, buttonWidth, buttonHeight);
        // Steps by 60 + 10, so the buttons start at 15, 85 and 155 whatever the width of the
        // header; the last one ends at 215.
        x += buttonWidth + ECTabsStyle::kFieldGap;
    }
}

#include "moc_ECMyCustomerDetailBehaviorHeaderView.cpp"
