/*
 * Switches one bar between two looks and reports both kinds of tap through a single block, told
 * apart by its index. setEnableSelect chooses what is visible and whether a press on the bar
 * counts, while setEnableClickSendButton separately controls the button. The constructor runs both
 * setters with false once the children exist, so the widgets agree with the flags from the start.
 */
#include "ECRevisitBatchOperationView.h"

#include "ECCusmainStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

ECRevisitBatchOperationView::ECRevisitBatchOperationView(QWidget *parent) : QWidget(parent)
{
    m_batchLabel = new QLabel(QStringLiteral("批量回访"), this);
    m_batchLabel->setFont(ECCusmainStyle::systemFont(15, true));
    ECCusmainStyle::setTextColor(m_batchLabel, ECCusmainStyle::theme(ECCusmainStyle::kMainOneId));
    m_batchTip = new QLabel(this);
    m_batchTip->setFont(ECCusmainStyle::systemFont(13));
    m_batchTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECCusmainStyle::setTextColor(m_batchTip, ECCusmainStyle::theme(ECCusmainStyle::kMainFourId));
    // The labels let presses through, so the bar reacts over its texts as well.
    for (QLabel *label : {m_batchLabel, m_batchTip})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sendCouponButton = new QPushButton(QStringLiteral("送券"), this);
    m_sendCouponButton->setObjectName(QStringLiteral("sendCouponButton"));
    m_sendCouponButton->setFont(ECCusmainStyle::systemFont(15));
    m_sendCouponButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 15px; }")
                                          .arg(ECCusmainStyle::hex(ECCusmainStyle::kKeyHex).name()));
    // The button takes ownership of the effect. It must be installed before
    // setEnableClickSendButton runs below, which looks it up to set the opacity.
    m_sendCouponButton->setGraphicsEffect(new QGraphicsOpacityEffect(m_sendCouponButton));
    connect(m_sendCouponButton, &QPushButton::clicked, this, [this] { didClickSendCouponButtonAction(m_sendCouponButton); });
    setEnableClickSendButton(false);
    setEnableSelect(false);
}

void ECRevisitBatchOperationView::setEnableSelect(bool enable)
{
    m_enableSelect = enable;
    m_batchLabel->setHidden(enable);
    m_batchTip->setHidden(enable);
    m_sendCouponButton->setHidden(!enable);
}

void ECRevisitBatchOperationView::setEnableClickSendButton(bool enable)
{
    m_enableClickSendButton = enable;
    m_sendCouponButton->setEnabled(enable);
    // The style has no disabled colour, so fading the whole button to 0.3 is what shows that it is
    // off. The cast skips this step if the effect has been removed or replaced.
    if (auto *fade = qobject_cast<QGraphicsOpacityEffect *>(m_sendCouponButton->graphicsEffect()))
        fade->setOpacity(enable ? 1.0 : 0.3);
}

void ECRevisitBatchOperationView::didClickSendCouponButtonAction(QPushButton *)
{
    if (didClickOperationViewBlock)
        didClickOperationViewBlock(1);
}

void ECRevisitBatchOperationView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Reacts on the press itself, unlike the button, which waits for a full click. In selection
    // mode presses beside the button do nothing.
    if (!m_enableSelect && didClickOperationViewBlock)
        didClickOperationViewBlock(0);
}

void ECRevisitBatchOperationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_batchLabel->setGeometry(15, 0, 120, kHeight);
    m_batchTip->setGeometry(width() - 165, 0, 150, kHeight);
    // Centred in the 50-high bar, 10 above and below; its height of 30 makes the style's radius of
    // 15 a full half circle.
    m_sendCouponButton->setGeometry(15, 10, width() - 30, 30);
}

void ECRevisitBatchOperationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECCusmainStyle::theme(ECCusmainStyle::kWhiteId));
    // Drawn after the white fill, which would otherwise cover this top line.
    painter.fillRect(QRect(0, 0, width(), 1), ECCusmainStyle::hex(ECCusmainStyle::kLineHex));
}

#include "moc_ECRevisitBatchOperationView.cpp"
