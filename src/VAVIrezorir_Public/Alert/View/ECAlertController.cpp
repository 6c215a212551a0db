#include "ECAlertController.h"

#include "ECAlertStyle.h"
#include "UIAlertController_PZ.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
QPointer<ECAlertController> &ecAlertLastPresented()
{
    static QPointer<ECAlertController> alert;
    return alert;
}

QFont ecAlertFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString ecAlertCss(const QColor &color)
{
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}
} // namespace

ECAlertController::ECAlertController()
    : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("ECAlertCard"));
    m_containerView->setAttribute(Qt::WA_StyledBackground, true);
    m_containerView->setStyleSheet(
        QStringLiteral("#ECAlertCard { background: white; border-radius: %1px; }").arg(ECAlertStyle::kCardRadius));
}

ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &cancelButtonTitle,
                                                               qint64 cancelButtonType,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType, bool isTouchBlankViewDismiss,
                                                               CompletionBlock completionBlock)
{
    auto *alert = new ECAlertController();
    alert->m_titleText = title;
    alert->m_message = message;
    alert->m_isTouchBlankViewDismiss = isTouchBlankViewDismiss;
    alert->m_completionBlock = std::move(completionBlock);
    if (!cancelButtonTitle.isEmpty())
        alert->m_cancelButton = alert->createButtonWithTitle(cancelButtonTitle, cancelButtonType, 0);
    if (!confirmButtonTitle.isEmpty())
        alert->m_confirmButton = alert->createButtonWithTitle(confirmButtonTitle, confirmButtonType, 1);
    if (!title.isEmpty()) {
        alert->m_titleLabel = new QLabel(title, alert->m_containerView);
        alert->m_titleLabel->setFont(ecAlertFont(18, true));
        alert->m_titleLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(ecAlertCss(ECAlertStyle::hex(ECAlertStyle::kTitleHex))));
        alert->m_titleLabel->setAlignment(Qt::AlignCenter);
        alert->m_titleLabel->setWordWrap(true);
    }
    if (!message.isEmpty()) {
        alert->m_messageLabel = new QLabel(message, alert->m_containerView);
        alert->m_messageLabel->setFont(ecAlertFont(15, false));
        alert->m_messageLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(ecAlertCss(ECAlertStyle::hex(ECAlertStyle::kMessageHex))));
        alert->m_messageLabel->setAlignment(Qt::AlignCenter);
        alert->m_messageLabel->setWordWrap(true);
    }
    return alert;
}

ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType, bool isTouchBlankViewDismiss,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, QString(), 0, confirmButtonTitle, confirmButtonType,
                                    isTouchBlankViewDismiss, std::move(completionBlock));
}

QPushButton *ECAlertController::createButtonWithTitle(const QString &title, qint64 type, qint64 tag)
{
    auto *button = new QPushButton(title, m_containerView);
    const QColor main = ECAlertStyle::hex(ECAlertStyle::kMainHex);
    QColor background = Qt::white;
    QColor border = ECAlertStyle::hex(ECAlertStyle::kGrayBorderHex);
    QColor text = ECAlertStyle::hex(ECAlertStyle::kTitleHex);
    if (type == 1) {
        border = main;
        text = main;
    } else if (type == 2) {
        background = main;
        border = main;
        text = Qt::white;
    } else if (type == 3) {
        background = QColor(29, 114, 255, 26);
        border = background;
        text = main;
    }
    button->setFont(ecAlertFont(15, false));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; }")
            .arg(ecAlertCss(background), ecAlertCss(text), ecAlertCss(border))
            .arg(ECAlertStyle::kButtonRadius));
    button->setProperty("tag", tag);
    connect(button, &QPushButton::clicked, this, [this, tag] { handleClickButton(tag); });
    return button;
}

QPushButton *ECAlertController::buttonWithTag(qint64 tag) const
{
    return tag == 0 ? m_cancelButton : tag == 1 ? m_confirmButton : nullptr;
}

ECAlertController *ECAlertController::lastPresented()
{
    return ecAlertLastPresented();
}

void ECAlertController::showFromParentVC(QWidget *parentVC)
{
    QWidget *host = parentVC ? parentVC->window() : UIAlertController_PZ::window();
    setParent(host);
    host->installEventFilter(this);
    setGeometry(host->rect());
    ecAlertLastPresented() = this;
    QWidget::show();
    raise();
    placeCard();
}

void ECAlertController::show()
{
    showFromParentVC(nullptr);
}

void ECAlertController::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    if (QWidget *host = parentWidget())
        host->removeEventFilter(this);
    hide();
    deleteLater();
}

void ECAlertController::handleClickButton(qint64 tag)
{
    if (m_closed)
        return;
    const CompletionBlock completion = m_completionBlock;
    dismiss();
    // Reported once closed, so a page it opens lands on the page that was below the alert.
    if (completion)
        completion(tag);
}

void ECAlertController::placeCard()
{
    const int cardWidth = width() - 2 * ECAlertStyle::kCardInset;
    const int textWidth = cardWidth - 30;
    int y = 30;
    auto textHeight = [textWidth](QLabel *label) {
        // At most two lines.
        const int line = label->fontMetrics().height() + 5;
        return qMin(label->heightForWidth(textWidth), 2 * line);
    };
    if (m_titleLabel) {
        const int h = textHeight(m_titleLabel);
        m_titleLabel->setGeometry(15, y, textWidth, h);
        y += h + (m_messageLabel ? 15 : 20);
    }
    if (m_messageLabel) {
        const int h = textHeight(m_messageLabel);
        m_messageLabel->setGeometry(15, y, textWidth, h);
        y += h + 20;
    }
    if (!m_titleLabel && !m_messageLabel)
        y = 0;
    const int barTop = y;
    const int both = (cardWidth - 30) / 2;
    if (m_cancelButton && m_confirmButton) {
        m_cancelButton->setGeometry(10, barTop + 10, both, 40);
        m_confirmButton->setGeometry(cardWidth - 10 - both, barTop + 10, both, 40);
    } else if (QPushButton *only = m_cancelButton ? m_cancelButton : m_confirmButton) {
        only->setGeometry(10, barTop + 10, cardWidth - 20, 40);
    }
    const int cardHeight = barTop + ECAlertStyle::kBarHeight;
    m_containerView->setGeometry(ECAlertStyle::kCardInset, (height() - cardHeight) / 2, cardWidth, cardHeight);
}

void ECAlertController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void ECAlertController::mousePressEvent(QMouseEvent *event)
{
    m_blankPressed = !m_containerView->geometry().contains(event->position().toPoint());
    event->accept();
}

void ECAlertController::mouseReleaseEvent(QMouseEvent *event)
{
    const bool blank = m_blankPressed && !m_containerView->geometry().contains(event->position().toPoint());
    m_blankPressed = false;
    event->accept();
    if (blank && m_isTouchBlankViewDismiss)
        dismiss();
}

void ECAlertController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

bool ECAlertController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
