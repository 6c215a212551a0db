#include "ECSendVerificationCodeViewController.h"

#include "ECSendVerificationCodeViewModel.h"
#include "ECSettlementDiscountStyle.h"
#include "QNClock.h"
#include "PZIphoneAdaptation.h"
#include "PZViewAnimation.h"
#include "QNSVP.h"
#include "SoftKeyboard.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {
const QString kSvcResendTitle = QStringLiteral("重新发送");
// Ticks come faster than the seconds they show so a moved clock shows within a moment.
constexpr int kSvcTickMs = 200;
} // namespace

ECSendVerificationCodeViewController::ECSendVerificationCodeViewController()
    : m_viewModel(QNBaseViewModel::viewModelWithVC<ECSendVerificationCodeViewModel>(this))
{
}

ECSendVerificationCodeViewController::~ECSendVerificationCodeViewController() = default;

ECSendVerificationCodeViewController *ECSendVerificationCodeViewController::codeInstanceWithConfirmOrderKey(
    const QString &confirmOrderKey, const QString &tradeTrackId, const QString &phone, const QString &regionCode,
    std::function<void(bool success)> completion)
{
    auto *page = new ECSendVerificationCodeViewController;
    page->didSuccessActionBlock = std::move(completion);
    page->setIsTouchBlankViewDismiss(false);
    page->m_viewModel->confirmOrderKey = confirmOrderKey;
    page->m_viewModel->tradeTrackId = tradeTrackId;
    page->m_viewModel->setPhone(phone);
    page->m_viewModel->regionCode = regionCode;
    page->loadViewIfNeeded();
    page->m_sendTitle->setText(page->m_viewModel->topMessage());
    return page;
}

void ECSendVerificationCodeViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    using namespace ECSettlementDiscountStyle;
    m_shadowBgView = new QWidget(this);
    m_shadowBgView->setObjectName(QStringLiteral("shadowBgView"));
    m_shadowBgView->setAutoFillBackground(true);
    QPalette palette = m_shadowBgView->palette();
    palette.setColor(QPalette::Window, UIColor_PZ::shex(QLatin1String(kCardBackground)));
    m_shadowBgView->setPalette(palette);
    auto *shadow = new QGraphicsDropShadowEffect(m_shadowBgView);
    shadow->setColor(UIColor_PZ::shexA(QLatin1String(kShadow), 0.21 * 0.3));
    shadow->setOffset(0, 7);
    shadow->setBlurRadius(10);
    m_shadowBgView->setGraphicsEffect(shadow);

    m_sendTitle = new QLabel(m_shadowBgView);
    m_sendTitle->setAlignment(Qt::AlignCenter);
    m_textField = new QLineEdit(m_shadowBgView);
    m_textField->setPlaceholderText(QStringLiteral("请输入验证码"));
    m_textField->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_sendButton = new QPushButton(QStringLiteral("获取验证码"), m_shadowBgView);
    m_verifyTip = new QLabel(m_shadowBgView);
    QPalette tip = m_verifyTip->palette();
    tip.setColor(QPalette::WindowText, UIColor_PZ::shex(QLatin1String(kErrorText)));
    m_verifyTip->setPalette(tip);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_shadowBgView);
    m_confirmButton = new QPushButton(QStringLiteral("确定"), m_shadowBgView);

    // The app's own looks: an underlined code field, a text button to send the code, the round-
    // ended alert pair below.
    m_textField->setFrame(false);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid #%1;background:transparent;color:#%2}")
                                   .arg(QLatin1String(kModeBorder), QLatin1String(kValue)));
    m_sendButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:#%1}"
                                               "QPushButton:disabled{color:#%2}")
                                    .arg(QLatin1String(kModeSelected), QLatin1String(kModeBorder)));
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{background:#%1;border:1px solid #%2;border-radius:20px;color:#%3}")
                                      .arg(QLatin1String(kCardBackground), QLatin1String(kModeBorder), QLatin1String(kValue)));
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:#%1;border:none;border-radius:20px;color:white}")
                                       .arg(QLatin1String(kModeSelected)));
    connect(m_textField, &QLineEdit::textChanged, this, &ECSendVerificationCodeViewController::textDidChange);
    connect(m_sendButton, &QPushButton::clicked, this, &ECSendVerificationCodeViewController::onTapSend);
    connect(m_confirmButton, &QPushButton::clicked, this, &ECSendVerificationCodeViewController::onTapConfirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &ECSendVerificationCodeViewController::onTapCancel);

    // The card rides 20 points above the keyboard (and the home-indicator strip) and returns to
    // the middle when the keyboard goes. The connections end with the pop-up.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this, [this](double height, double duration) {
        followKeyboardTo(height + 20 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0), duration);
    });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this, [this](double duration) {
        followKeyboardTo((this->height() - ECSettlementDiscountStyle::kSmsCardHeight) / 2, duration);
    });

    m_verifyTip->clear();
    setConfirmEnabled(false);
    placeCard();
    m_shadowBgView->show();
    m_textField->setFocus();
}

void ECSendVerificationCodeViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeCard();
}

void ECSendVerificationCodeViewController::placeCard()
{
    if (!m_shadowBgView)
        return;
    using namespace ECSettlementDiscountStyle;
    const int cardWidth = qMax(200, width() - int(2 * kCardInset));
    const int cardHeight = int(kSmsCardHeight);
    const int top = m_cardBottom < 0 ? (height() - cardHeight) / 2
                                     : height() - cardHeight - int(std::lround(m_cardBottom));
    m_shadowBgView->setGeometry((width() - cardWidth) / 2, top, cardWidth, cardHeight);
    constexpr int inset = 15;
    const int inner = cardWidth - 2 * inset;
    m_sendTitle->setGeometry(inset, 15, inner, 22);
    m_textField->setGeometry(inset, 50, inner - 100, 36);
    m_sendButton->setGeometry(cardWidth - inset - 92, 50, 92, 36);
    m_verifyTip->setGeometry(inset, 92, inner, 20);
    m_cancelButton->setGeometry(inset, cardHeight - 55, inner / 2 - 5, 40);
    m_confirmButton->setGeometry(inset + inner / 2 + 5, cardHeight - 55, inner / 2 - 5, 40);
}

void ECSendVerificationCodeViewController::followKeyboardTo(double bottom, double duration)
{
    const double from = m_cardBottom < 0 ? (height() - ECSettlementDiscountStyle::kSmsCardHeight) / 2 : m_cardBottom;
    const QNLatestRequest::Ticket generation = m_keyboardRequests.next();
    QPointer<ECSendVerificationCodeViewController> self(this);
    PZViewAnimation::animate(this, duration, [self, from, bottom, generation](double t) {
        if (!self || !generation.isLatest())
            return;
        self->m_cardBottom = from + (bottom - from) * t;
        self->placeCard();
    });
}

void ECSendVerificationCodeViewController::setConfirmEnabled(bool enabled)
{
    m_confirmButton->setEnabled(enabled);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_confirmButton->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_confirmButton);
        m_confirmButton->setGraphicsEffect(effect);
    }
    effect->setOpacity(enabled ? 1.0 : ECSettlementDiscountStyle::kDisabledOpacity);
}

void ECSendVerificationCodeViewController::textDidChange()
{
    setConfirmEnabled(!m_textField->text().isEmpty() && !m_viewModel->msgId.isEmpty());
    m_verifyTip->clear();
}

void ECSendVerificationCodeViewController::onTapSend()
{
    UIView_PZ::showLoading(this);
    QPointer<ECSendVerificationCodeViewController> self(this);
    m_viewModel->sendCode([self](bool sent) {
        if (!self)
            return;
        UIView_PZ::hideLoading(self);
        // A failed send still starts the countdown, so the manager's phone is not flooded.
        self->startCountdown();
        self->m_verifyTip->clear();
        self->m_textField->clear();
        if (sent)
            QNSVP::showSVPWithType(1, QStringLiteral("验证码已发送"), 2, true, {});
    });
}

void ECSendVerificationCodeViewController::startCountdown()
{
    if (!m_countdown) {
        m_countdown = new QTimer(this);
        m_countdown->setInterval(kSvcTickMs);
        connect(m_countdown, &QTimer::timeout, this, &ECSendVerificationCodeViewController::tickCountdown);
    }
    m_countdownEndMs = QNClock::nowMs() + qint64(ECSettlementDiscountStyle::kResendSeconds) * 1000;
    m_countdown->start();
    tickCountdown();
}

void ECSendVerificationCodeViewController::tickCountdown()
{
    const qint64 leftMs = m_countdownEndMs - QNClock::nowMs();
    if (leftMs <= 0) {
        m_countdown->stop();
        m_sendButton->setText(kSvcResendTitle);
        m_sendButton->setEnabled(true);
        return;
    }
    const qint64 seconds = (leftMs + 999) / 1000;
    m_sendButton->setText(QStringLiteral("%1S").arg(seconds, 2, 10, QLatin1Char('0')));
    m_sendButton->setEnabled(false);
}

void ECSendVerificationCodeViewController::onTapConfirm()
{
    if (m_viewModel->msgId.isEmpty() || m_textField->text().isEmpty())
        return;
    UIView_PZ::showLoading(this);
    QPointer<ECSendVerificationCodeViewController> self(this);
    m_viewModel->verifyCode(m_textField->text(), [self](bool verified, const QString &failure) {
        if (!self)
            return;
        UIView_PZ::hideLoading(self);
        if (verified) {
            self->m_textField->clear(); // the code is spent; nothing keeps it
            self->finish(true);
            return;
        }
        self->m_verifyTip->setText(failure.isEmpty() ? QStringLiteral("验证码错误") : failure);
    });
}

void ECSendVerificationCodeViewController::onTapCancel()
{
    finish(false);
}

void ECSendVerificationCodeViewController::finish(bool success)
{
    if (m_finished)
        return;
    m_finished = true;
    std::function<void(bool)> block = didSuccessActionBlock;
    dismiss();
    if (block)
        block(success);
}

#include "moc_ECSendVerificationCodeViewController.cpp"
