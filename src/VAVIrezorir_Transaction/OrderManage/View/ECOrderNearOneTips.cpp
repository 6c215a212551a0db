/*
 * Shows a one-line notice with a close button that removes the whole bar. A click first runs the
 * optional closeAction while the bar is still in place, then the bar hides, leaves its parent and
 * is deleted later.
 */
#include "ECOrderNearOneTips.h"

#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {
constexpr const char *kNearOneTipsText = "仅可查询近一年的订单，更早的订单请在电脑端查看";
constexpr const char *kNearOneTipsCloseImage = "ECOrderNearOneTips_close";
constexpr int kNearOneTipsInset = 15;
constexpr int kNearOneTipsCloseSide = 30;
} // namespace

ECOrderNearOneTips::ECOrderNearOneTips(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECOrderNearOneTips"));
    m_textLabel = new QLabel(QString::fromUtf8(kNearOneTipsText), this);
    QFont font;
    font.setPixelSize(12);
    m_textLabel->setFont(font);
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    m_textLabel->setPalette(palette);
    m_closeButton = new QNButton(this);
    m_closeButton->setObjectName(QStringLiteral("ECOrderNearOneTipsClose"));
    m_closeButton->setImage(QNImageAsset::imageNamed(QString::fromLatin1(kNearOneTipsCloseImage)));
    connect(m_closeButton, &QNButton::clicked, this, &ECOrderNearOneTips::closeTipsAction);
    resize(375, kHeight);
}

// The bar comes without a parent, so the caller has to place it in one or delete it.
ECOrderNearOneTips *ECOrderNearOneTips::xibView()
{
    return new ECOrderNearOneTips;
}

void ECOrderNearOneTips::closeTipsAction(bool)
{
    // closeAction may delete the bar itself; the guarded pointer shows this, and no member is
    // touched afterwards.
    QPointer<ECOrderNearOneTips> self(this);
    if (closeAction)
        closeAction(this);
    if (!self)
        return;
    hide();
    // Leaves the parent at once, while the deletion waits for the event loop, because this slot
    // still runs inside the click of a child button.
    setParent(nullptr);
    deleteLater();
}

void ECOrderNearOneTips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
}

void ECOrderNearOneTips::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_closeButton->setGeometry(width() - kNearOneTipsCloseSide - 5, (height() - kNearOneTipsCloseSide) / 2,
                               kNearOneTipsCloseSide, kNearOneTipsCloseSide);
    // Reads the button's new position, so the button has to be placed first. At width 375 the
    // button starts at 340 and the text runs from 15 for 325.
    m_textLabel->setGeometry(kNearOneTipsInset, 0, m_closeButton->x() - kNearOneTipsInset, height());
}

#include "moc_ECOrderNearOneTips.cpp"
