/*
 * Splits the bar between two flat buttons and sends both clicks through buttonAction, which passes
 * the tag on to the page's block. The titles live in the buttons themselves, so the getters return
 * what is on screen.
 */
#include "ECCustomerFiliterBottomView.h"

#include "ECCustomerFiliterStyle.h"

#include <QPushButton>

namespace CFS = ECCustomerFiliterStyle;

namespace {
QPushButton *customerFiliterBarButton(const QString &title, const QColor &background, const QColor &text, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    // Without focus on click, a tap here leaves the keyboard focus where it was, for instance in a
    // text field of the page.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(CFS::systemFont(15));
    // QColor::name() gives #RRGGBB without alpha, so a translucent colour passed here would be
    // drawn opaque.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }").arg(background.name(), text.name()));
    return button;
}
} // namespace

ECCustomerFiliterBottomView::ECCustomerFiliterBottomView(QWidget *parent) : QWidget(parent)
{
    CFS::setBackground(this, CFS::white());
    m_leftBtn = customerFiliterBarButton(QStringLiteral("重置"), CFS::theme(CFS::kAssistSexId), CFS::hex(CFS::kTitleHex), this);
    m_rightBtn = customerFiliterBarButton(QStringLiteral("确认"), CFS::theme(CFS::kMainOneId), CFS::white(), this);
    connect(m_leftBtn, &QPushButton::clicked, this, [this] { buttonAction(LeftTag); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { buttonAction(RightTag); });
}

QString ECCustomerFiliterBottomView::leftTitle() const
{
    return m_leftBtn->text();
}

QString ECCustomerFiliterBottomView::rightTitle() const
{
    return m_rightBtn->text();
}

void ECCustomerFiliterBottomView::setLeftTitle(const QString &title)
{
    m_leftBtn->setText(title);
}

void ECCustomerFiliterBottomView::setRightTitle(const QString &title)
{
    m_rightBtn->setText(title);
}

// Being public, this lets a page trigger the same path as a tap. With no block set, nothing
// happens.
void ECCustomerFiliterBottomView::buttonAction(int tag)
{
    if (bottomViewBlock)
        bottomViewBlock(tag);
}

void ECCustomerFiliterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons fill the bar's top 60 points; a notched bar keeps the rest clear.
    const int half = width() / 2;
    m_leftBtn->setGeometry(0, 0, half, CFS::kBottomBarHeight);
    // The right button takes what the integer halving leaves over: a width of 375 gives 187 on the
    // left and 188 on the right, with no gap at the edge.
    m_rightBtn->setGeometry(half, 0, width() - half, CFS::kBottomBarHeight);
}

#include "moc_ECCustomerFiliterBottomView.cpp"
