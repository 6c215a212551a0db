/*
 * Serves both the pickup phone row and the pickup name row, with the row's kind deciding whether
 * the dial zone and its arrow appear. Filling stores that decision and the title's left edge in
 * members, which placeViews() and the event filter read later. User input leaves through sendUp()
 * in two forms: "text" when editing of the field finishes, and "isTap" when the zone is clicked.
 * Both carry a copy of the row, so the receiver can tell which row they concern.
 */
#include "ECSettlementSelfPickupInfoCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

namespace {
constexpr int kSpDotSize = 6;
constexpr int kSpDotLeft = 12;
constexpr int kSpTitleWidth = 90;
constexpr int kSpZoneWidth = 40;
constexpr int kSpArrowSize = 16;
constexpr int kSpLeadingWithDot = 25;
} // namespace

ECSettlementSelfPickupInfoCell::ECSettlementSelfPickupInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_redDot = new QWidget(contentView());
    m_redDot->setObjectName(QStringLiteral("pickupRedDot"));
    S::setBackground(m_redDot, S::hex(S::kRedDot));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText); // the merchant's own captions, never markup
    m_titleLabel->setObjectName(QStringLiteral("pickupTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kTitleText));
    m_areaLabel = new QLabel(contentView());
    m_areaLabel->setTextFormat(Qt::PlainText);
    m_areaLabel->setObjectName(QStringLiteral("pickupZone"));
    m_areaLabel->setFont(S::systemFont(15));
    m_areaLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_areaLabel, S::hex(S::kTitleText));
    // A QLabel has no click signal, so this cell filters the events of the zone text and of its
    // arrow, which together act as one button.
    m_areaLabel->installEventFilter(this);
    m_downArrowIcon = new QLabel(contentView());
    m_downArrowIcon->setObjectName(QStringLiteral("pickupZoneArrow"));
    m_downArrowIcon->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("ec_settlement_zone_arrow_down"), QSize(kSpArrowSize, kSpArrowSize))));
    m_downArrowIcon->setScaledContents(true);
    m_downArrowIcon->installEventFilter(this);
    m_inputView = new QLineEdit(contentView());
    m_inputView->setObjectName(QStringLiteral("pickupInput"));
    m_inputView->setFrame(false);
    m_inputView->setFont(S::systemFont(15));
    QPalette pal = m_inputView->palette();
    // A transparent base lets the cell's background show through the input field.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, S::hex(S::kTitleText));
    pal.setColor(QPalette::PlaceholderText, S::hex(S::kPlaceholder));
    m_inputView->setPalette(pal);
    QPointer<ECSettlementSelfPickupInfoCell> self(this);
    // The signal comes on Return or Enter and can also come when the field loses focus, not at
    // every keystroke. Setting the text from code does not raise it, so filling the cell sends
    // nothing back to the module.
    connect(m_inputView, &QLineEdit::editingFinished, this, [self] {
        if (self && self->m_inputView)
            self->sendUp({{QStringLiteral("text"), self->m_inputView->text()}});
    });
}

void ECSettlementSelfPickupInfoCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(model.get());
    if (!row)
        return;
    m_redDot->setVisible(row->hasRedDot);
    // The dot covers 12 to 18, so a title beside it starts at 25; without a dot the title moves
    // back to the usual margin of 15.
    m_titleLabelLeadingConstraint = row->hasRedDot ? kSpLeadingWithDot : ECSettlementDeliveryStyle::kSide;
    m_titleLabel->setText(row->title);
    m_inputView->setPlaceholderText(row->placeholder);
    m_inputView->setText(row->content);
    // Setting the text leaves the cursor at its end, which would scroll a long value to its tail;
    // moving it to 0 shows the beginning.
    m_inputView->setCursorPosition(0);
    // Must be set before placeViews() below, which leaves room for the zone according to this
    // flag; the event filter checks it too.
    m_showsZone = row->cellType == ECSettlementDeliveryExtensionModel::PickupPhoneCell;
    m_areaLabel->setText(row->areaZone);
    m_areaLabel->setVisible(m_showsZone);
    m_downArrowIcon->setVisible(m_showsZone);
    placeViews();
}

void ECSettlementSelfPickupInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementSelfPickupInfoCell::placeViews()
{
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_redDot->setGeometry(kSpDotLeft, (h - kSpDotSize) / 2, kSpDotSize, kSpDotSize);
    m_titleLabel->setGeometry(m_titleLabelLeadingConstraint, 0, kSpTitleWidth, h);
    // Running left edge of the next view. Without a dot, a phone row puts the title at 15, the
    // zone at 105, the arrow at 145 and the input at 145 + 16 + 6 = 167, so a row 375 wide leaves
    // the input 375 - 15 - 167 = 193. A name row skips the zone: its input starts at 105 and is
    // 255 wide. A dot shifts all of these starts by 10 and narrows the input by as much.
    int x = m_titleLabelLeadingConstraint + kSpTitleWidth;
    if (m_showsZone) {
        m_areaLabel->setGeometry(x, 0, kSpZoneWidth, h);
        x += kSpZoneWidth;
        m_downArrowIcon->setGeometry(x, (h - kSpArrowSize) / 2, kSpArrowSize, kSpArrowSize);
        x += kSpArrowSize + 6;
    }
    m_inputView->setGeometry(x, 0, qMax(0, w - S::kSide - x), h);
}

// Acts on the release of the left button and consumes that event; everything else goes on to the
// base class unchanged.
bool ECSettlementSelfPickupInfoCell::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_areaLabel || watched == m_downArrowIcon) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_showsZone) {
        sendUp({{QStringLiteral("isTap"), true}});
        return true;
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

// Needs a model, and drops the message without one. The row is sent as it was last filled: freshly
// typed text travels under "text" and is not written into the row's content here.
void ECSettlementSelfPickupInfoCell::sendUp(const QVariantMap &extra)
{
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(baseModel().get());
    if (!row)
        return;
    QVariantMap params = extra;
    // Inserted after the extras, so the row wins if they ever hold a "model" key of their own.
    params.insert(QStringLiteral("model"), QVariant::fromValue(*row));
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QStringLiteral("ECSettlementDeliveryExtensionVC")},
                                                                  params);
}

#include "moc_ECSettlementSelfPickupInfoCell.cpp"
