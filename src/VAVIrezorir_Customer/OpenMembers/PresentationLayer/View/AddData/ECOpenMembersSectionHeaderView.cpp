/*
 * Lays out a call-to-action label above a white band that holds an icon and a title, with a
 * hairline along the bottom. The getters create each child on first request and return the same
 * one afterwards; the constructor requests all of them, because layoutSubviews uses the pointers
 * unchecked. setTitleStr and setAddUserInfo switch the band and the label independently, and
 * hiding one does not move the other.
 */
#include "ECOpenMembersSectionHeaderView.h"
#include "QNLine.h"

#include "ECOpenMembersAddDataStyle.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPixmap>

namespace Style = ECOpenMembersAddDataStyle;

ECOpenMembersSectionHeaderView::ECOpenMembersSectionHeaderView(QWidget *parent)
    : QWidget(parent)
{
    // Children are made before the header is shown, so they show with it.
    addUserInfoLabel();
    // Made before the line so the line starts out above it; icon and title would create the band
    // themselves if it were missing.
    contentBgView();
    iConView();
    titleLabel();
    line();
    layoutSubviews();
}

QLabel *ECOpenMembersSectionHeaderView::addUserInfoLabel()
{
    if (!m_addUserInfoLabel) {
        m_addUserInfoLabel = new QLabel(QStringLiteral("补充资料，立即激活"), this);
        m_addUserInfoLabel->setFont(Style::systemFont(13, true));
        Style::setTextColor(m_addUserInfoLabel, Style::hex(Style::kHintHex));
        m_addUserInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_addUserInfoLabel;
}

QWidget *ECOpenMembersSectionHeaderView::contentBgView()
{
    if (!m_contentBgView) {
        m_contentBgView = new QWidget(this);
        m_contentBgView->setAutoFillBackground(true);
        Style::setBackground(m_contentBgView, Style::hex(Style::kWhiteHex));
    }
    return m_contentBgView;
}

QLabel *ECOpenMembersSectionHeaderView::iConView()
{
    if (!m_iConView) {
        // As a child of the band, the icon is positioned in the band's coordinates and disappears
        // whenever the band is hidden.
        m_iConView = new QLabel(contentBgView());
        m_iConView->setScaledContents(true);
        m_iConView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(Style::kPictureSectionIcon)));
    }
    return m_iConView;
}

QLabel *ECOpenMembersSectionHeaderView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(contentBgView());
        m_titleLabel->setFont(Style::systemFont(15, true));
        Style::setTextColor(m_titleLabel, Style::hex(Style::kTitleHex));
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_titleLabel;
}

QWidget *ECOpenMembersSectionHeaderView::line()
{
    if (!m_line) {
        // Half a point high at the bottom.
        auto *line = new QNLineView(Style::hex(Style::kLineHex), this, Style::kHairline);
        // The widget is 1 high while the line is thinner, so the edge decides where in that height
        // it is drawn.
        line->setEdge(Qt::BottomEdge);
        m_line = line;
    }
    return m_line;
}

void ECOpenMembersSectionHeaderView::setTitleStr(const QString &titleStr)
{
    m_titleStr = titleStr;
    titleLabel()->setText(titleStr);
    const bool empty = QNString::isEmpty(titleStr);
    titleLabel()->setVisible(!empty);
    contentBgView()->setVisible(!empty);
    // The hairline is a child of the header and not of the band, so hiding the band does not hide
    // it.
    line()->setVisible(!empty);
}

void ECOpenMembersSectionHeaderView::setAddUserInfo(bool addUserInfo)
{
    m_addUserInfo = addUserInfo;
    // The label starts out visible, matching the flag's initial true, so a header that should lack
    // it needs an explicit false.
    addUserInfoLabel()->setVisible(addUserInfo);
}

void ECOpenMembersSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ECOpenMembersSectionHeaderView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    m_addUserInfoLabel->setGeometry(Style::kMargin, 10, UIView_Extension::screenWidth() - 2 * Style::kMargin, 20);
    // The band hangs from the bottom edge. At a height of 85 it starts at 35, clear of the label
    // that ends at 30; a height below 80 would make them overlap.
    m_contentBgView->setGeometry(0, h - Style::kBandHeight, w, Style::kBandHeight);
    // Measured inside the band: (50 - 22) / 2 puts the icon at 14. The title starts at 15 + 22 + 5
    // = 42, and its top is also 14, because the leftover half point is cut by integer division.
    const int iconTop = (Style::kBandHeight - Style::kIconSize) / 2;
    m_iConView->setGeometry(Style::kMargin, iconTop, Style::kIconSize, Style::kIconSize);
    const int titleLeft = Style::kMargin + Style::kIconSize + 5;
    m_titleLabel->setGeometry(titleLeft, iconTop + (Style::kIconSize - Style::kTitleHeight) / 2,
                              qMax(0, w - Style::kMargin - titleLeft), Style::kTitleHeight);
    m_line->setGeometry(Style::kMargin, h - 1, qMax(0, w - 2 * Style::kMargin), 1);
    // The band's bottom row lies under the hairline, so the line has to stay in front.
    m_line->raise();
}

#include "moc_ECOpenMembersSectionHeaderView.cpp"
