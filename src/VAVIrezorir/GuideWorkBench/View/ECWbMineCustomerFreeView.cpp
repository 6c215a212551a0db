/*
 * Shows a centred white panel with a hint text and a button, and passes the button's click to a
 * callback supplied by the owner. The text and button are children of the panel but are positioned
 * from the outer view's measurements, so the layout step converts between the two coordinate
 * systems. It runs once at construction and again on each resize.
 */
#include "ECWbMineCustomerFreeView.h"

#include "QNRoundedBox.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECWorkBenchNoDataView.h"
#include "QNScreen.h"

#include <QPushButton>

namespace {
constexpr int kCustomerFreePanelHeight = 130;
} // namespace

ECWbMineCustomerFreeView::ECWbMineCustomerFreeView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setObjectName(QStringLiteral("customerFreeView"));
    setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the rule to this widget; a bare declaration would also apply to its
    // children.
    setStyleSheet(QStringLiteral("#customerFreeView { background: %1; }").arg(css(kCardBackground)));
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("customerFreePanel"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    m_bgView->setStyleSheet(QStringLiteral("#customerFreePanel { background: white; border: none; border-radius: 10px; }"));
    QNRoundedBox::apply(m_bgView, {10, QColor(), kHairline, QColor(css(kCardBorder)), false});
    m_noDataView = new ECWorkBenchNoDataView(m_bgView);
    m_noDataView->setTitleStr(QStringLiteral("暂无客户动态，快去联系客户"));
    m_customerClueBtn = new QPushButton(QStringLiteral("我的客户"), m_bgView);
    m_customerClueBtn->setFont(bold(13));
    m_customerClueBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 15px; }")
            .arg(css(theme("kMain_one"))));
    connect(m_customerClueBtn, &QPushButton::clicked, this, &ECWbMineCustomerFreeView::btnAction);
    layoutView();
}

void ECWbMineCustomerFreeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutView();
}

void ECWbMineCustomerFreeView::layoutView()
{
    // The panel follows the screen width, not the view's: on a 375 wide screen, a view of 375 by
    // 130 gets a 355 wide panel at (10, 0).
    const int panelWidth = int(QNScreen::mainScreenWidth()) - 20;
    const QRect panel((width() - panelWidth) / 2, (height() - kCustomerFreePanelHeight) / 2, panelWidth,
                      kCustomerFreePanelHeight);
    m_bgView->setGeometry(panel);
    // The empty text is placed against the free view itself; the panel clips what lies beyond.
    const QRect text(-panel.left(), 20 - panel.top(), width(), 40);
    m_noDataView->setGeometry(text);
    // QRect's bottom() is top + height − 1, hence the + 1 before the gap of 20. In the same 375 by
    // 130 view the text covers y 20 to 59, so the button starts at y 80 and x 177 − 50 + 1 = 128.
    m_customerClueBtn->setGeometry(text.center().x() - 50 + 1, text.bottom() + 1 + 20, 100, 30);
}

void ECWbMineCustomerFreeView::btnAction()
{
    // With no block set, a click does nothing.
    if (m_customerFreeViewActionBlock)
        m_customerFreeViewActionBlock();
}

#include "moc_ECWbMineCustomerFreeView.cpp"
