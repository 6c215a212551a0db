/*
 * Shows a title row with three kind buttons of which one is chosen. A tap goes through
 * btnAction(), which turns the button's tag into a kind, reports it and moves the mark. The chosen
 * button lives in m_currenBtn while setBtnsState() changes only the looks, so the two have to be
 * updated together. m_btns drives both styling and layout and must be filled before either runs.
 */
#include "ECStatisticsDataOvervGoodsHeader.h"

#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewStyle.h"
#include "ECStatisticsDataOverviewViews.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPushButton>

using namespace ECStatisticsDataOverviewStyle;

namespace {
QPushButton *sdogKindButton(QWidget *parent, const char *name, const QString &title, int kind)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("tag", ECStatisticsDataOvervGoodsHeader::kTagBase + kind);
    return button;
}

// The border takes the given colour in both states; the text takes it only when chosen and is
// light otherwise.
void sdogStyle(QPushButton *button, const QColor &colour, bool chosen)
{
    button->setFont(systemFont(kKindButtonFontSize, chosen));
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: %2px; color: %3;"
                                         " background: transparent; padding: 0px; }")
                              .arg(colour.name())
                              .arg(kKindButtonRadius)
                              .arg(chosen ? colour.name() : theme(kLightText).name()));
}
} // namespace

ECStatisticsDataOvervGoodsHeader::ECStatisticsDataOvervGoodsHeader(QWidget *parent) : QWidget(parent)
{
    setBackground(this, white());
    resize(UIView_Extension::screenWidth(), int(ECStatisticsDataOverViewModel::kSectionHeaderHeight));
    m_titleLabel = ECStatisticsDataOverviewViews::headerTitle(this, QStringLiteral("商品排行"));
    m_desBtn = ECStatisticsDataOverviewViews::desButton(this);
    connect(m_desBtn, &QPushButton::clicked, this, [this] { desBtnActionTapped(m_desBtn); });
    m_payBtn = sdogKindButton(this, "payBtn", QStringLiteral("销量"), 1);
    m_receiveBtn = sdogKindButton(this, "receiveBtn", QStringLiteral("应收金额"), 2);
    m_accessBtn = sdogKindButton(this, "accessBtn", QStringLiteral("访客量"), 3);
    for (QPushButton *button : {m_payBtn, m_receiveBtn, m_accessBtn})
        connect(button, &QPushButton::clicked, this, [this, button] { btnAction(button); });
    // Fills m_btns, which layoutViews() walks; in the other order the kind buttons would get no
    // place here.
    awakeFromNib();
    layoutViews();
}

void ECStatisticsDataOvervGoodsHeader::awakeFromNib()
{
    m_btns = {m_payBtn, m_receiveBtn, m_accessBtn};
    // typeAction is not set yet: the page's own first ranking request asks for kind 2 to match.
    resetSelection();
}

// Sets look and m_currenBtn as a pair. With the look alone, btnAction() would still compare taps
// with the earlier button.
void ECStatisticsDataOvervGoodsHeader::resetSelection()
{
    setBtnsState(m_receiveBtn);
    m_currenBtn = m_receiveBtn;
}

void ECStatisticsDataOvervGoodsHeader::btnAction(QPushButton *button)
{
    if (!button || button == m_currenBtn)
        return;
    // Tag 103 gives kind 3. The callback runs before the mark moves, so it still finds the
    // previous button in currenBtn(), and a resetSelection() made inside it is overwritten by the
    // lines below.
    if (typeAction)
        typeAction(button->property("tag").toInt() - kTagBase);
    setBtnsState(button);
    m_currenBtn = button;
}

// Makes all buttons plain first and then marks one, so no more than one looks chosen. Null leaves
// them all plain.
void ECStatisticsDataOvervGoodsHeader::setBtnsState(QPushButton *button)
{
    for (QPushButton *each : std::as_const(m_btns))
        sdogStyle(each, theme(kLine), false);
    if (button)
        sdogStyle(button, theme(kMainColour), true);
}

// The check is needed because calling an empty std::function throws.
void ECStatisticsDataOvervGoodsHeader::desBtnActionTapped(QPushButton *button)
{
    if (desBtnAction)
        desBtnAction(button);
}

void ECStatisticsDataOvervGoodsHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

void ECStatisticsDataOvervGoodsHeader::layoutViews()
{
    ECStatisticsDataOverviewViews::layoutTitle(this, m_titleLabel, m_desBtn);
    int right = width() - kHeaderRight;
    const int top = (height() - kKindButtonHeight) / 2;
    // Goes from the last button to the first while right moves left, so accessBtn ends at the
    // right margin and payBtn stands leftmost, two button widths and two gaps further in.
    for (auto it = m_btns.crbegin(); it != m_btns.crend(); ++it) {
        (*it)->setGeometry(right - kKindButtonWidth, top, kKindButtonWidth, kKindButtonHeight);
        right -= kKindButtonWidth + kKindButtonGap;
    }
}

#include "moc_ECStatisticsDataOvervGoodsHeader.cpp"
