#include "ECOBCustomAlertController.h"

#include "ECOBBalanceCheckStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace CheckStyle = ECOBBalanceCheckStyle;

namespace {
constexpr int kEcobAlertWidth = 290;
constexpr int kEcobAlertHeight = 170;
QPointer<ECOBCustomAlertController> &ecobCustomAlertLast()
{
    static QPointer<ECOBCustomAlertController> last;
    return last;
}
} // namespace

ECOBCustomAlertController::ECOBCustomAlertController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECOBCustomAlertController *ECOBCustomAlertController::alertControllerWithCompletion(ButtonBlock block)
{
    auto *alert = new ECOBCustomAlertController;
    alert->loadViewIfNeeded();
    alert->setIsTouchBlankViewDismiss(false);
    alert->didClickButtonBlock = std::move(block);
    ecobCustomAlertLast() = alert;
    return alert;
}

ECOBCustomAlertController *ECOBCustomAlertController::lastPresented()
{
    ECOBCustomAlertController *alert = ecobCustomAlertLast();
    return alert && alert->isVisible() && !alert->isClosing() ? alert : nullptr;
}

void ECOBCustomAlertController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("ECOBCustomAlertPanel"));
    CheckStyle::fill(m_bgView, CheckStyle::hex(CheckStyle::kWhiteHex));
    auto *shadow = new QGraphicsDropShadowEffect(m_bgView);
    QColor shade = CheckStyle::hex(CheckStyle::kOverlayHex);
    shade.setAlphaF(0.21 * 0.3);
    shadow->setColor(shade);
    shadow->setOffset(0, 7);
    shadow->setBlurRadius(5);
    m_bgView->setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(m_bgView);
    column->setContentsMargins(20, 24, 20, 16);
    column->setSpacing(10);
    m_contentBgView = new QWidget(m_bgView);
    auto *texts = new QVBoxLayout(m_contentBgView);
    texts->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(QStringLiteral("确认取消验证？"), m_contentBgView);
    m_titleLabel->setFont(CheckStyle::font(17, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    CheckStyle::textColor(m_titleLabel, CheckStyle::hex(CheckStyle::kTitleHex));
    m_subTitleLabel = new QLabel(QStringLiteral("取消后本单将不使用积分和余额"), m_contentBgView);
    m_subTitleLabel->setFont(CheckStyle::font(14));
    m_subTitleLabel->setAlignment(Qt::AlignCenter);
    m_subTitleLabel->setWordWrap(true);
    CheckStyle::textColor(m_subTitleLabel, CheckStyle::hex(CheckStyle::kTipGreyHex));
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_subTitleLabel);
    column->addWidget(m_contentBgView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancelButton = new QPushButton(QStringLiteral("继续验证"), m_bgView);
    m_confirmButton = new QPushButton(QStringLiteral("确认取消"), m_bgView);
    const QColor main = CheckStyle::theme("kMain_one");
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %2;border-radius:18px;}")
                                      .arg(CheckStyle::hex(CheckStyle::kWhiteHex).name(), main.name()));
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:18px;}")
                                       .arg(main.name(), CheckStyle::hex(CheckStyle::kWhiteHex).name()));
    for (QPushButton *button : {m_cancelButton, m_confirmButton}) {
        button->setFixedHeight(36);
        button->setFont(CheckStyle::font(15));
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    connect(m_confirmButton, &QPushButton::clicked, this, &ECOBCustomAlertController::didClickConfirmButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &ECOBCustomAlertController::didClickCancelButtonAction);
}

void ECOBCustomAlertController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    if (m_bgView)
        m_bgView->setGeometry((width() - kEcobAlertWidth) / 2, (height() - kEcobAlertHeight) / 2, kEcobAlertWidth, kEcobAlertHeight);
}

void ECOBCustomAlertController::didClickConfirmButton() { finish(1); }

void ECOBCustomAlertController::didClickCancelButtonAction() { finish(0); }

void ECOBCustomAlertController::finish(qint64 button)
{
    ButtonBlock block = didClickButtonBlock;
    dismissWithCompletion([block, button] {
        if (block)
            block(button);
    });
}

#include "moc_ECOBCustomAlertController.cpp"
