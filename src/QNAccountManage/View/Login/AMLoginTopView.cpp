/*
 * Stacks two left-aligned labels at fixed offsets, sized from the screen and not from the widget.
 * One helper creates both; the constructor then adds the title's weight and places them, and each
 * resize places them again. The title stays empty until setTitleStr is called.
 */
#include "AMLoginTopView.h"

#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "AMLoginStyle.h"

#include <QLabel>

namespace {
QLabel *makeLabel(QWidget *parent, const QString &family, int size, const QString &hex)
{
    auto *label = new QLabel(parent);
    // The design's PingFang faces fall back to the app's system font where they are missing.
    QFont font(UIFont_PZ::hasFamily(family) ? family : UIFont_PZ::systemFontFamily());
    font.setPixelSize(size);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, UIColor_PZ::shex(hex));
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

AMLoginTopView::AMLoginTopView(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = makeLabel(this, QStringLiteral("PingFangSC-Semibold"), 30, AMLoginStyle::kWelcomeTitleHex);
    // The helper sets no weight, so where the Semibold face is replaced by the system family the
    // title gets its weight here.
    QFont bold = m_titleLabel->font();
    bold.setWeight(QFont::DemiBold);
    m_titleLabel->setFont(bold);
    m_subTitleLabel = makeLabel(this, QStringLiteral("PingFangSC-Regular"), 15, AMLoginStyle::kTopSubtitleHex);
    m_subTitleLabel->setText(QStringLiteral("泰珑店宝"));
    layoutSubviews();
}

void AMLoginTopView::setTitleStr(const QString &title) { m_titleLabel->setText(title); }

void AMLoginTopView::setSubTitleStr(const QString &subTitle) { m_subTitleLabel->setText(subTitle); }

void AMLoginTopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void AMLoginTopView::layoutSubviews()
{
    const double screenWidth = UIScreen_PZ::width();
    // On a 568-high screen the title starts at 80 and the subtitle at 80 + 36 + 10 = 126;
    // otherwise at 100 and 146.
    const double top = UIScreen_PZ::height() == 568 ? 80 : 100;
    m_titleLabel->setGeometry(QRectF(35, top, screenWidth - 70, 36).toRect());
    m_subTitleLabel->setGeometry(QRectF(35, top + 36 + 10, screenWidth - 70, 18).toRect());
}

#include "moc_AMLoginTopView.cpp"
