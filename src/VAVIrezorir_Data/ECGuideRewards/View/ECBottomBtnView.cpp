#include "ECBottomBtnView.h"

#include "ECGuideRewardStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPushButton>

ECBottomBtnView::ECBottomBtnView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setAttribute(Qt::WA_StyledBackground, true);
    S::setBackground(this, S::hex("FFFFFF"));
    m_button = new QPushButton(this);
    S::filledButton(m_button, S::theme("kMain_one"), S::hex("FFFFFF"), 20, S::systemFont(18));
    m_button->setGraphicsEffect(new QGraphicsOpacityEffect(m_button));
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_button->isEnabled() && actionBlock)
            actionBlock();
    });
}

ECBottomBtnView *ECBottomBtnView::buttonsViewWithFrame(const QRect &frame, const QString &buttonTitle, int, int)
{
    auto *bar = new ECBottomBtnView;
    bar->setGeometry(frame);
    bar->m_button->setText(buttonTitle);
    bar->setButtonEnabled(true);
    return bar;
}

void ECBottomBtnView::addSuperView(QWidget *view)
{
    setParent(view);
    view->installEventFilter(this);
    dock();
    show();
    raise();
}

void ECBottomBtnView::setBottomInset(int inset)
{
    m_bottomInset = qMax(0, inset);
    dock();
}

void ECBottomBtnView::dock()
{
    if (QWidget *view = parentWidget())
        setGeometry(0, view->height() - kBarHeight - m_bottomInset, view->width(), kBarHeight);
}

void ECBottomBtnView::setButtonEnabled(bool enabled)
{
    m_button->setEnabled(enabled);
    static_cast<QGraphicsOpacityEffect *>(m_button->graphicsEffect())->setOpacity(enabled ? 1.0 : 0.4);
}

bool ECBottomBtnView::isButtonEnabled() const
{
    return m_button->isEnabled();
}

bool ECBottomBtnView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

void ECBottomBtnView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_button->setGeometry(15, 10, width() - 30, 40);
}

#include "moc_ECBottomBtnView.cpp"
