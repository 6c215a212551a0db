/*
 * Shows a title, an amount text and the collect button, and passes a tap up through
 * UIResponder_Callback. Taps that follow an accepted one too closely are dropped. The time of the
 * last accepted tap is shared by all cells of this class, so a cell rebuilt or reused between two
 * taps does not let the second one through.
 */
#include "ECSettlementReceivablesCell.h"

#include "ECSettlementBaseSubModel.h"
#include "ECSettlementStyle.h"
#include "QNClock.h"
#include "QNRoundedBox.h"
#include "UIResponder_Callback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// One value for every row of this class, for the life of the app.
qint64 &ecReceivablesLastTapMs()
{
    // Far enough in the past for the first tap to pass. It is halved because `now` minus the full
    // minimum would overflow: with `now` at 1000, the half gives about 4.6e18, which still fits in
    // 64 bits.
    static qint64 last = std::numeric_limits<qint64>::min() / 2;
    return last;
}
} // namespace

ECSettlementReceivablesCell::ECSettlementReceivablesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    setShowsSeparator(false);
    QWidget *content = contentView();
    // A white bar whose top corners are rounded by 10; the bottom runs on to the screen's edge.
    setAutoFillBackground(false);
    // A plain background fill would paint square corners behind the rounded box.
    content->setAutoFillBackground(false);
    QNRoundedBox::apply(content, {10, ECSettlementStyle::hex(ECSettlementStyle::kWhite), 0, QColor(), false,
                                  Qt::BottomEdge});
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(4);
    m_keyLabel = new QLabel(content);
    m_keyLabel->setObjectName(QStringLiteral("keyLabel"));
    m_keyLabel->setFont(ECSettlementStyle::systemFont(14));
    ECSettlementStyle::setTextColor(m_keyLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainTwoId));
    m_contentLabel = new QLabel(content);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setFont(ECSettlementStyle::systemFont(18, true));
    ECSettlementStyle::setTextColor(m_contentLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainColorId));
    m_button = new QPushButton(QStringLiteral("收款"), content);
    m_button->setObjectName(QStringLiteral("receivablesButton"));
    m_button->setFixedSize(110, 36);
    m_button->setFont(ECSettlementStyle::systemFont(15, true));
    m_button->setFlat(true);
    ECSettlementStyle::setBackground(m_button, ECSettlementStyle::theme(ECSettlementStyle::kMainColorId));
    ECSettlementStyle::setTextColor(m_button, ECSettlementStyle::hex(ECSettlementStyle::kWhite));
    row->addWidget(m_keyLabel);
    // The stretch gives the amount all spare width, which keeps the button at the right edge.
    row->addWidget(m_contentLabel, 1);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &ECSettlementReceivablesCell::handleClickReceivablesButtonAction);
}

void ECSettlementReceivablesCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    m_keyLabel->setText(row ? row->title : QString());
    m_contentLabel->setText(row ? row->content : QString());
}

// Puts back the starting value, so the next tap is accepted however recent the last one was.
void ECSettlementReceivablesCell::resetTapGuard()
{
    ecReceivablesLastTapMs() = std::numeric_limits<qint64>::min() / 2;
}

void ECSettlementReceivablesCell::handleClickReceivablesButtonAction()
{
    const qint64 now = QNClock::nowMs();
    // Dropped taps do not move the stored time, so the wait runs from the last accepted tap. With
    // taps at 0, 0.6 and 1.2 times kTapGuardMs, the first and third pass; steady tapping cannot
    // block the button for good.
    if (now - ecReceivablesLastTapMs() < kTapGuardMs)
        return;
    // Stored before the callback, so a tap handled while the callback is still running is held
    // back as well.
    ecReceivablesLastTapMs() = now;
    UIResponder_Callback::performOperationWithCallbackControllers(this, {}, {});
}

#include "moc_ECSettlementReceivablesCell.cpp"
