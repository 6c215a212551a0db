/*
 * Builds a white card with a code picture above a caption asking the customer to scan it with
 * WeChat. The view loads nothing itself: its page fills the picture through qrCodeImg.
 */
#include "ECFaceToFaceQRCodeView.h"

#include "PZImageView.h"
#include "PZThemeManager.h"

#include <QLabel>
#include <QVBoxLayout>

ECFaceToFaceQRCodeView::ECFaceToFaceQRCodeView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // This stretch and the matching one at the end share the spare height, keeping the card
    // vertically centred.
    layout->addStretch();
    auto *card = new QWidget(this);
    // A plain child widget does not paint its palette's window colour unless this is on.
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, Qt::white);
    card->setPalette(palette);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(30, 30, 30, 20);
    m_qrCodeImg = new PZImageView(card);
    m_qrCodeImg->setFixedSize(200, 200);
    cardLayout->addWidget(m_qrCodeImg, 0, Qt::AlignHCenter);
    m_discLabel = new QLabel(QStringLiteral("请顾客使用微信扫一扫"), card);
    m_discLabel->setAlignment(Qt::AlignCenter);
    QPalette text = m_discLabel->palette();
    text.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    m_discLabel->setPalette(text);
    cardLayout->addWidget(m_discLabel);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
}

#include "moc_ECFaceToFaceQRCodeView.cpp"
