#include "ECNavTitleView.h"

#include "ECControlsStyle.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECNavTitleView::ECNavTitleView(QWidget *parent) : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECControlsStyle::systemFont(17, true));
    m_subTitleLabel = new QLabel(this);
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_subTitleLabel->setAlignment(Qt::AlignCenter);
    m_subTitleLabel->setFont(ECControlsStyle::systemFont(11));
    m_imageView = new QLabel(this);
    m_imageView->setTextFormat(Qt::PlainText);
    m_imageView->setScaledContents(true);
    for (QWidget *child : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_subTitleLabel),
                           static_cast<QWidget *>(m_imageView)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    showArrow(QStringLiteral("ECNav_arrow_down"));
}

ECNavTitleView *ECNavTitleView::titleView(QWidget *parent)
{
    auto *view = new ECNavTitleView(parent);
    view->resize(view->sizeHint());
    return view;
}

QSize ECNavTitleView::sizeHint() const
{
    return {ECControlsStyle::kNavTitleViewWidth, ECControlsStyle::kNavTitleViewHeight};
}

void ECNavTitleView::showArrow(const QString &name)
{
    m_arrowName = name;
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(name)));
}

void ECNavTitleView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    layoutParts();
}

void ECNavTitleView::setSubTitle(const QString &subTitle)
{
    m_subTitle = subTitle;
    m_subTitleLabel->setText(subTitle);
    layoutParts();
}

void ECNavTitleView::setIsShowArrow(bool show)
{
    m_isShowArrow = show;
    m_arrowWidth = show ? 15 : 0;
    m_imageView->setVisible(show);
    layoutParts();
}

void ECNavTitleView::setSubTitleQColor(const QColor &color)
{
    QPalette p = m_subTitleLabel->palette();
    p.setColor(QPalette::WindowText, color);
    m_subTitleLabel->setPalette(p);
}

void ECNavTitleView::setSubTitleColor(const QString &hex) { setSubTitleQColor(ECControlsStyle::hex(hex)); }

void ECNavTitleView::setSubTitleFontSize(double size)
{
    m_subTitleLabel->setFont(ECControlsStyle::systemFont(size));
    layoutParts();
}

void ECNavTitleView::setIsBan(bool ban)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, ban);
    if (ban) {
        setSubTitleQColor(ECControlsStyle::hex(ECControlsStyle::kBannedHex));
        showArrow(QStringLiteral("ECNav_arrow_down_ban"));
    } else {
        setSubTitleQColor(ECControlsStyle::hex(ECControlsStyle::kSubtitleHex));
        showArrow(m_isDown ? QStringLiteral("ECNav_arrow_up") : QStringLiteral("ECNav_arrow_down"));
    }
}

void ECNavTitleView::reset()
{
    m_isDown = false;
    showArrow(QStringLiteral("ECNav_arrow_down"));
}

void ECNavTitleView::onTapGestureAction()
{
    m_isDown = !m_isDown;
    showArrow(m_isDown ? QStringLiteral("ECNav_arrow_up") : QStringLiteral("ECNav_arrow_down"));
    if (onClickAction)
        onClickAction(m_isDown);
}

void ECNavTitleView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void ECNavTitleView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && rect().contains(event->position().toPoint()))
        onTapGestureAction();
    m_pressed = false;
    event->accept();
}

void ECNavTitleView::layoutParts()
{
    const QFontMetrics titleMetrics(m_titleLabel->font());
    const bool hasSub = !m_subTitle.isEmpty();
    const int titleH = titleMetrics.height();
    const int subH = hasSub ? QFontMetrics(m_subTitleLabel->font()).height() : 0;
    const int top = (height() - titleH - subH) / 2;
    const int titleW = qMin(width() - m_arrowWidth - 2, titleMetrics.horizontalAdvance(m_title) + 2);
    const int left = (width() - titleW - m_arrowWidth - (m_arrowWidth ? 2 : 0)) / 2;
    m_titleLabel->setGeometry(left, top, qMax(0, titleW), titleH);
    m_imageView->setGeometry(left + titleW + 2, top + (titleH - 15) / 2, m_arrowWidth, 15);
    m_subTitleLabel->setGeometry(0, top + titleH, width(), subH);
    m_subTitleLabel->setVisible(hasSub);
}

void ECNavTitleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

#include "moc_ECNavTitleView.cpp"
