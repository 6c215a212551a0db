#include "ECSectionHeaderBase.h"

#include "ECTSPublicStyle.h"
#include "UIView_Copy.h"

#include <QLabel>
#include <QMouseEvent>

ECSectionHeaderBase::ECSectionHeaderBase(const Look &look, QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    setPalette(pal);
    auto makeLabel = [this](double size, const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECTSPublicStyle::systemFont(size));
        label->setAlignment(align | Qt::AlignVCenter);
        ECTSPublicStyle::setTextColor(label, color);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    m_cellTitleLabel = makeLabel(look.titleSize, look.title, Qt::AlignLeft);
    m_cellSubTitleLabel = makeLabel(look.subTitleSize, look.subTitle, Qt::AlignLeft);
    m_cellDetaillabel = makeLabel(look.statusSize, look.status, Qt::AlignRight);
    m_isShowSpces = true;
    m_topSpaceHeiCon = kTopSpace;
}

void ECSectionHeaderBase::setIsShowSpces(bool show)
{
    m_isShowSpces = show;
    m_topSpaceHeiCon = show ? kTopSpace : 0;
    layoutLabels();
}

void ECSectionHeaderBase::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressTimer.start();
    QWidget::mousePressEvent(event);
}

void ECSectionHeaderBase::mouseReleaseEvent(QMouseEvent *event)
{
    bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // A long press of a copyable head offers the copy menu; it opens nothing. The menu's own
    // timer may fire a little before the press has lasted kLongPressMs by this clock, so a menu
    // that is up counts as a long press too.
    if (UIView_Copy::isShowCopy(this) && (m_pressTimer.elapsed() >= UIView_Copy::kLongPressMs || copyMenuShown()))
        tap = false;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (tap)
        tapped();
}

bool ECSectionHeaderBase::copyMenuShown() const
{
    return UIView_Copy::copyMenu(this) != nullptr;
}

void ECSectionHeaderBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

#include "moc_ECSectionHeaderBase.cpp"
