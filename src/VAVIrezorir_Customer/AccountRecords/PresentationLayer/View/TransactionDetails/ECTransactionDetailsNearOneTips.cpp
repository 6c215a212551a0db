/*
 * Shows a fixed notice text with a flat button at its right that dismisses it. A click first hands
 * the still living notice to closeAction, then hides it and schedules its deletion. With no
 * closeAction set the notice still goes away.
 */
#include "ECTransactionDetailsNearOneTips.h"

#include "ECCustomerDetailStyle.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
using ECCustomerDetailStyle::kNearOneTipsBackground;
using ECCustomerDetailStyle::kNearOneTipsText;
} // namespace

ECTransactionDetailsNearOneTips::ECTransactionDetailsNearOneTips(QWidget *parent)
    : QWidget(parent)
    , m_textLabel(new QLabel(this))
    , m_closeButton(new QPushButton(QStringLiteral("不再提示"), this))
{
    ECCustomerDetailStyle::paint(this, ECCustomerDetailStyle::hex(kNearOneTipsBackground));
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setText(QStringLiteral("仅展示近一年的交易明细"));
    m_textLabel->setFont(ECCustomerDetailStyle::font(12));
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kNearOneTipsText));
    m_textLabel->setPalette(palette);
    // The app's style sheet wins over palettes.
    m_textLabel->setStyleSheet(QStringLiteral("color: %1;").arg(palette.color(QPalette::WindowText).name()));
    m_closeButton->setFlat(true);
    m_closeButton->setFont(ECCustomerDetailStyle::font(12));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    // Becomes null once the notice is destroyed. The second test below needs this, because
    // closeAction may itself delete the notice, and hide would then run on a dead object.
    QPointer<ECTransactionDetailsNearOneTips> self(this);
    connect(m_closeButton, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        if (self->closeAction)
            self->closeAction(self);
        if (self) {
            self->hide();
            // Deletion waits for the event loop because the button, a child of this notice, is
            // still emitting clicked; deleting at once would destroy the sender in the middle of
            // its signal.
            self->deleteLater();
        }
    });
}

ECTransactionDetailsNearOneTips *ECTransactionDetailsNearOneTips::xibView(QWidget *parent)
{
    return new ECTransactionDetailsNearOneTips(parent);
}

void ECTransactionDetailsNearOneTips::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = 70;
    // Label and button meet without overlapping: at width 375 the label runs from 15 to 290 and
    // the button from 290 to 360.
    m_textLabel->setGeometry(15, 0, width() - 30 - buttonWidth, height());
    m_closeButton->setGeometry(width() - 15 - buttonWidth, 0, buttonWidth, height());
}

#include "moc_ECTransactionDetailsNearOneTips.cpp"
