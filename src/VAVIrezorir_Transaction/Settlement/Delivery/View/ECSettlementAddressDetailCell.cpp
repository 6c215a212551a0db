/*
 * Copies the row's name, phone and address into three labels and positions them without a layout
 * manager. Filling and resizing both end in placeViews(), since the positions depend on the name's
 * text as well as on the cell's size. The press that opens the address choice is handled in the
 * base row cell.
 */
#include "ECSettlementAddressDetailCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int kAdTop = 12;
constexpr int kAdNameHeight = 22;
constexpr int kAdAddressTop = 44;
constexpr int kAdTextRight = 42; // 15 + arrow + gap: the address wraps in the width minus 57
} // namespace

ECSettlementAddressDetailCell::ECSettlementAddressDetailCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : ECSettlementAddressRowCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText); // the buyer's own texts, never markup
    m_titleLabel->setObjectName(QStringLiteral("addressName"));
    m_titleLabel->setFont(S::systemFont(15, true));
    S::setTextColor(m_titleLabel, S::hex(S::kTitleText));
    m_phoneLabel = new QLabel(contentView());
    m_phoneLabel->setTextFormat(Qt::PlainText);
    m_phoneLabel->setObjectName(QStringLiteral("addressPhone"));
    m_phoneLabel->setFont(S::systemFont(15));
    S::setTextColor(m_phoneLabel, S::hex(S::kTitleText));
    m_addressLabel = new QLabel(contentView());
    m_addressLabel->setTextFormat(Qt::PlainText);
    m_addressLabel->setObjectName(QStringLiteral("addressText"));
    m_addressLabel->setFont(S::systemFont(15));
    m_addressLabel->setWordWrap(true);
    m_addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    S::setTextColor(m_addressLabel, S::hex(S::kDetailText));
    passTouchesToRow();
}

// The cast is unchecked, so this cell may be given delivery rows only. A null model returns early
// and leaves the previous texts and positions in place.
void ECSettlementAddressDetailCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(model.get());
    if (!row)
        return;
    m_titleLabel->setText(row->title);
    m_phoneLabel->setText(row->content);
    m_addressLabel->setText(row->fullAddress);
    // The phone starts where the name ends, so a new name needs a new placement even when the cell
    // keeps its size and no resize event comes.
    placeViews();
}

void ECSettlementAddressDetailCell::resizeEvent(QResizeEvent *event)
{
    ECSettlementAddressRowCell::resizeEvent(event);
    placeViews();
}

void ECSettlementAddressDetailCell::placeViews()
{
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    // The name takes its measured width plus 2, but at most half the row, so a long name cannot
    // push the phone out. In a row 375 wide, a name measuring 60 gets 62; the phone then starts at
    // 15 + 62 + 10 = 87 and is 375 - 42 - 87 = 246 wide.
    const int nameWidth = qMin(w / 2, QFontMetrics(m_titleLabel->font()).horizontalAdvance(m_titleLabel->text()) + 2);
    m_titleLabel->setGeometry(S::kSide, kAdTop, nameWidth, kAdNameHeight);
    const int phoneX = S::kSide + nameWidth + 10;
    m_phoneLabel->setGeometry(phoneX, kAdTop, qMax(0, w - kAdTextRight - phoneX), kAdNameHeight);
    // At width 375 the address wraps within 375 - 15 - 42 = 318. Its height is the row's minus 57,
    // so a row 97 high gives it 40, and a row below 57 gives zero instead of a negative height.
    m_addressLabel->setGeometry(S::kSide, kAdAddressTop, qMax(0, w - S::kSide - kAdTextRight),
                                qMax(0, h - kAdAddressTop - S::kSide + 2));
    placeArrow();
}

#include "moc_ECSettlementAddressDetailCell.cpp"
