/*
 * Shows two buttons side by side and turns a tap on either into one number handed to a single
 * callback. Each button carries its code in the dynamic property "tag", so the left one changes
 * role by getting a new text and a new tag while its click connection stays as it is. setShowReset
 * writes that state and buttonAction reads it at the moment of the tap.
 */
#include "ECOrderFiltrateTypeBottomOpView.h"

#include "ECOrderSearchStyle.h"

#include <QPalette>
#include <QPushButton>

namespace {
const char *const kFiltrateBottomTag = "tag";

QPushButton *filtrateBottomButton(QWidget *parent, const char *fillId, const char *textId)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setAutoFillBackground(true);
    button->setFont(ECOrderSearchStyle::systemFont(ECOrderSearchStyle::kFilterButtonFontSize));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, ECOrderSearchStyle::theme(fillId));
    palette.setColor(QPalette::Window, ECOrderSearchStyle::theme(fillId));
    palette.setColor(QPalette::ButtonText, ECOrderSearchStyle::theme(textId));
    button->setPalette(palette);
    return button;
}
} // namespace

ECOrderFiltrateTypeBottomOpView::ECOrderFiltrateTypeBottomOpView(QWidget *parent)
    : QWidget(parent),
      m_restBtn(filtrateBottomButton(this, ECOrderSearchStyle::kMainWhiteId, ECOrderSearchStyle::kMainThreeId)),
      m_confirmBtn(filtrateBottomButton(this, ECOrderSearchStyle::kMainOneId, ECOrderSearchStyle::kMainWhiteId))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ECOrderSearchStyle::theme(ECOrderSearchStyle::kMainWhiteId));
    setPalette(palette);
    m_restBtn->setObjectName(QStringLiteral("restBtn"));
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));
    m_confirmBtn->setText(QStringLiteral("确定"));
    // This code is set once, since the right button keeps its role; the left button's code is
    // written by setShowReset.
    m_confirmBtn->setProperty(kFiltrateBottomTag, kConfirmCode);
    connect(m_restBtn, &QPushButton::clicked, this, [this] { buttonAction(m_restBtn); });
    connect(m_confirmBtn, &QPushButton::clicked, this, [this] { buttonAction(m_confirmBtn); });
    // Gives the left button its first text and code. Without this call it would be blank and
    // report 0, the number an unset property converts to.
    setShowReset(false);
}

void ECOrderFiltrateTypeBottomOpView::setShowReset(bool showReset)
{
    m_showReset = showReset;
    m_restBtn->setText(showReset ? QStringLiteral("重置") : QStringLiteral("取消"));
    m_restBtn->setProperty(kFiltrateBottomTag, showReset ? kResetCode : kCancelCode);
}

void ECOrderFiltrateTypeBottomOpView::buttonAction(QPushButton *button)
{
    // With no callback set, or a null button, the tap does nothing.
    if (m_bottomViewBlock && button)
        m_bottomViewBlock(button->property(kFiltrateBottomTag).toLongLong());
}

void ECOrderFiltrateTypeBottomOpView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons share the bar's top 60 points; below them lies the home-indicator area.
    const int half = width() / 2;
    const int h = int(ECOrderSearchStyle::kFilterBottomHeight);
    m_restBtn->setGeometry(0, 0, half, h);
    // The right button takes what the halving leaves over, so an odd width shows no gap: 375 gives
    // 187 on the left and 188 on the right.
    m_confirmBtn->setGeometry(half, 0, width() - half, h);
}

#include "moc_ECOrderFiltrateTypeBottomOpView.cpp"
