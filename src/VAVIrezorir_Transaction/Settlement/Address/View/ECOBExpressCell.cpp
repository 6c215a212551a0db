/*
 * Lays out one address row by hand. setExpressModel() keeps a full copy of the model, fills the
 * labels and places them; editClick() later hands that copy to the delegate. heightFor() measures
 * the wrapped address without building a cell, and shares its width and font helpers with the
 * address label so that the measured height fits the text shown.
 */
#include "ECOBExpressCell.h"

#include "ECSettlementStyle.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kExCellSide = 15;
constexpr int kExCellTop = 12;
constexpr int kExCellLine = 22;
constexpr int kExCellEditSide = 44;
using ECSettlementStyle::kExCellTextHex;
using ECSettlementStyle::kExCellAddressHex;

int exCellAddressWidth(int width)
{
    // A 375 wide row gives 375 - 30 - 44 = 301. Very narrow rows get 50, so the width never turns
    // negative.
    return std::max(50, width - 2 * kExCellSide - kExCellEditSide);
}

QFont exCellAddressFont()
{
    return ECSettlementStyle::systemFont(13);
}
} // namespace

ECOBExpressCell::ECOBExpressCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementStyle;
    QWidget *content = contentView();
    m_nameLabel = new QLabel(content);
    m_nameLabel->setObjectName(QStringLiteral("expressName"));
    m_nameLabel->setFont(S::systemFont(15, true));
    S::setTextColor(m_nameLabel, S::hex(kExCellTextHex));
    m_phoneNumLable = new QLabel(content);
    m_phoneNumLable->setObjectName(QStringLiteral("expressPhone"));
    m_phoneNumLable->setFont(S::systemFont(14));
    S::setTextColor(m_phoneNumLable, S::hex(kExCellTextHex));
    m_addressLabel = new QLabel(content);
    m_addressLabel->setObjectName(QStringLiteral("expressAddress"));
    m_addressLabel->setFont(exCellAddressFont());
    m_addressLabel->setWordWrap(true);
    m_addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    S::setTextColor(m_addressLabel, S::hex(kExCellAddressHex));
    for (QLabel *label : {m_nameLabel, m_phoneNumLable, m_addressLabel}) {
        label->setTextFormat(Qt::PlainText); // the customer's own texts, never markup
        // Taps on the texts fall through to the content view below instead of stopping at a label.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_editButton = new QPushButton(content);
    m_editButton->setObjectName(QStringLiteral("expressEdit"));
    m_editButton->setFlat(true);
    m_editButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_editButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("EC_Express_edit"), QSize(20, 20)))));
    m_editButton->setIconSize(QSize(20, 20));
    m_editButton->setAccessibleName(QStringLiteral("编辑"));
    connect(m_editButton, &QPushButton::clicked, this, &ECOBExpressCell::editClick);
}

void ECOBExpressCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the table must supply ECSelectExpressModel rows. A null model
    // leaves the previous content in place.
    if (const auto *row = static_cast<const ECSelectExpressModel *>(model.get()))
        setExpressModel(*row);
}

void ECOBExpressCell::setExpressModel(const ECSelectExpressModel &model)
{
    m_expressModel = model;
    m_nameLabel->setText(model.name);
    m_phoneNumLable->setText(model.phone);
    m_addressLabel->setText(model.addressLine());
    // The name's width depends on its text, so new data needs a new layout even at an unchanged
    // size.
    placeViews();
}

double ECOBExpressCell::heightFor(const ECSelectExpressModel &model, int width)
{
    const QFontMetrics metrics(exCellAddressFont());
    const QRect text = metrics.boundingRect(QRect(0, 0, exCellAddressWidth(width), 10000), Qt::TextWordWrap,
                                            model.addressLine());
    // Everything but the text takes 12 + 22 + 6 + 12 = 52: a 54 high text gives 106, while an 18
    // high one gives 70 and is raised to 78.
    return std::max<double>(EstimatedHeight, kExCellTop + kExCellLine + 6 + text.height() + kExCellTop);
}

void ECOBExpressCell::editClick()
{
    if (delegate)
        delegate->editInfo(m_expressModel);
}

void ECOBExpressCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECOBExpressCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    // A long name stops at half the row so the phone keeps some room. At w = 375 with a 60 wide
    // name, the phone runs from 85 to 316, the address ends at 316 too, and the edit button starts
    // at 326.
    const int nameWidth = std::min(m_nameLabel->sizeHint().width(), w / 2);
    m_nameLabel->setGeometry(kExCellSide, kExCellTop, nameWidth, kExCellLine);
    m_phoneNumLable->setGeometry(kExCellSide + nameWidth + 10, kExCellTop,
                                 std::max(0, w - 2 * kExCellSide - kExCellEditSide - nameWidth - 10), kExCellLine);
    const int addressTop = kExCellTop + kExCellLine + 6;
    m_addressLabel->setGeometry(kExCellSide, addressTop, exCellAddressWidth(w), std::max(0, h - addressTop - kExCellTop / 2));
    m_editButton->setGeometry(w - kExCellSide - kExCellEditSide + 10, (h - kExCellEditSide) / 2, kExCellEditSide,
                              kExCellEditSide);
}

#include "moc_ECOBExpressCell.cpp"
