#include "ECAuthorizedAlertController.h"

#include "ECSettlementDiscountStyle.h"
#include "UIColor_PZ.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

ECAuthorizedAlertController *ECAuthorizedAlertController::alertControllerWithCompletion(
    std::function<void(qint64 index)> completion)
{
    auto *alert = new ECAuthorizedAlertController;
    alert->didClickButtonBlock = std::move(completion);
    alert->setIsTouchBlankViewDismiss(false);
    alert->loadViewIfNeeded();
    return alert;
}

void ECAuthorizedAlertController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    using namespace ECSettlementDiscountStyle;
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAutoFillBackground(true);
    QPalette palette = m_bgView->palette();
    palette.setColor(QPalette::Window, UIColor_PZ::shex(QLatin1String(kCardBackground)));
    m_bgView->setPalette(palette);
    auto *shadow = new QGraphicsDropShadowEffect(m_bgView);
    shadow->setColor(UIColor_PZ::shexA(QLatin1String(kShadow), 0.21 * 0.3));
    shadow->setOffset(0, 7);
    shadow->setBlurRadius(10);
    m_bgView->setGraphicsEffect(shadow);

    m_titleLabel = new QLabel(QStringLiteral("没有整单优惠的权限\n是否获取店长授权？"), m_bgView);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleLabel->font();
    font.setPixelSize(15);
    m_titleLabel->setFont(font);
    QPalette text = m_titleLabel->palette();
    text.setColor(QPalette::WindowText, UIColor_PZ::shex(QLatin1String(kTitleText)));
    m_titleLabel->setPalette(text);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_bgView);
    m_operationButton = new QPushButton(QStringLiteral("获取授权"), m_bgView);
    // The app's pair of round-ended alert buttons: a grey outline to step back, the filled
    // accent to go on.
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{background:#%1;border:1px solid #%2;border-radius:20px;color:#%3}")
                                      .arg(QLatin1String(kCardBackground), QLatin1String(kModeBorder), QLatin1String(kValue)));
    m_operationButton->setStyleSheet(QStringLiteral("QPushButton{background:#%1;border:none;border-radius:20px;color:white}")
                                         .arg(QLatin1String(kModeSelected)));
    for (QPushButton *button : {m_cancelButton, m_operationButton}) {
        QFont title = button->font();
        title.setPixelSize(15);
        button->setFont(title);
    }
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { report(0); });
    connect(m_operationButton, &QPushButton::clicked, this, [this] { report(1); });
    placeCard();
    m_bgView->show();
}

void ECAuthorizedAlertController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeCard();
}

void ECAuthorizedAlertController::placeCard()
{
    if (!m_bgView)
        return;
    using namespace ECSettlementDiscountStyle;
    const int cardWidth = qMax(200, width() - int(2 * kCardInset) - 20);
    const int cardHeight = int(kAlertCardHeight);
    m_bgView->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
    m_titleLabel->setGeometry(15, 20, cardWidth - 30, 50);
    const int half = (cardWidth - 45) / 2;
    m_cancelButton->setGeometry(15, cardHeight - 55, half, 40);
    m_operationButton->setGeometry(30 + half, cardHeight - 55, half, 40);
}

void ECAuthorizedAlertController::report(qint64 index)
{
    std::function<void(qint64)> block = didClickButtonBlock;
    closeWithCompletion(false, {});
    if (block)
        block(index);
}

#include "moc_ECAuthorizedAlertController.cpp"
