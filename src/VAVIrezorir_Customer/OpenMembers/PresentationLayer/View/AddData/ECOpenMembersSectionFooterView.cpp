/*
 * Puts one full-width button under a hairline and forwards its clicks to addGroupInfoBlock. Both
 * children are made on first request, and the constructor requests them so that layoutSubviews can
 * use the pointers directly.
 */
#include "ECOpenMembersSectionFooterView.h"
#include "QNLine.h"

#include "ECOpenMembersAddDataStyle.h"
#include "UIView_Extension.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace Style = ECOpenMembersAddDataStyle;

ECOpenMembersSectionFooterView::ECOpenMembersSectionFooterView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    Style::setBackground(this, Style::hex(Style::kWhiteHex));
    addGroupInfoBtn();
    line();
    // Must follow both getters above, as the layout does not create missing children.
    layoutSubviews();
}

QPushButton *ECOpenMembersSectionFooterView::addGroupInfoBtn()
{
    if (!m_addGroupInfoBtn) {
        m_addGroupInfoBtn = new QPushButton(QStringLiteral("增加一组信息"), this);
        m_addGroupInfoBtn->setFlat(true);
        m_addGroupInfoBtn->setFont(Style::systemFont(15));
        m_addGroupInfoBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(Style::kPictureAddGroup))));
        m_addGroupInfoBtn->setIconSize(QSize(16, 16));
        Style::setTextColor(m_addGroupInfoBtn, Style::theme("kMain_one"));
        connect(m_addGroupInfoBtn, &QPushButton::clicked, this, [this] {
            // The block is read at click time, so it may be set or replaced after construction;
            // calling an empty std::function would throw.
            if (addGroupInfoBlock)
                addGroupInfoBlock();
        });
    }
    return m_addGroupInfoBtn;
}

QWidget *ECOpenMembersSectionFooterView::line()
{
    if (!m_line) {
        // Half a point high at the top.
        m_line = new QNLineView(Style::hex(Style::kLineHex), this, Style::kHairline);
    }
    return m_line;
}

void ECOpenMembersSectionFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ECOpenMembersSectionFooterView::layoutSubviews()
{
    // Sizes come from the screen and only the centring from the widget: with a screen of 375 in a
    // footer 400 wide, the button starts at 12 and the line, 345 wide, at 27.
    const int screen = UIView_Extension::screenWidth();
    const int lineWidth = screen - 2 * Style::kMargin;
    m_line->setGeometry((width() - lineWidth) / 2, 0, lineWidth, 1);
    m_addGroupInfoBtn->setGeometry((width() - screen) / 2, (height() - Style::kBandHeight) / 2, screen,
                                   Style::kBandHeight);
    // In a footer 50 high the button begins at 0 and covers the line's place, so the line is kept
    // on top.
    m_line->raise();
}

#include "moc_ECOpenMembersSectionFooterView.cpp"
