/*
 * Lays out a label and a wrapping text side by side, and computes the row height such a text
 * needs. The table must size the row with heightForRow at the width the cell will really have,
 * because resizeEvent simply gives the text whatever height remains. Measuring and drawing share
 * tipCellFont and the same constants, and changing one side alone would cut the text or leave a
 * gap.
 */
#include "ECTipInfoPopCell.h"

#include "ECCustomerStyle.h"
#include "ECTipInfoPopViewModel.h"
#include "ECCusmainStyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
// The left margin of 15 plus the name's width of 62, so the text starts right where the name ends.
constexpr int kTipCellContentLeft = 77;
constexpr int kTipCellSide = 15;
constexpr int kTipCellVertical = 5;
using ECCusmainStyle::kTipCellNameHex;
using ECCusmainStyle::kTipCellContentHex;

QFont tipCellFont(bool bold) { return ECCustomerStyle::systemFont(12, bold); }
} // namespace

ECTipInfoPopCell::ECTipInfoPopCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECCustomerStyle::paint(contentView(), ECCustomerStyle::hex(ECCustomerStyle::kWhiteHex));
    m_nameLabel = new QLabel(contentView());
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setFont(tipCellFont(true));
    ECCustomerStyle::setTextColor(m_nameLabel, ECCustomerStyle::hex(kTipCellNameHex));
    m_contentLabel = new QLabel(contentView());
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setFont(tipCellFont(false));
    ECCustomerStyle::setTextColor(m_contentLabel, ECCustomerStyle::hex(kTipCellContentHex));
}

double ECTipInfoPopCell::heightForRow(const QString &value, int cardWidth)
{
    const int width = qMax(1, cardWidth - kTipCellContentLeft - kTipCellSide);
    const QFontMetrics metrics(tipCellFont(false));
    // An empty value is measured as a space, so the row still gets the height of a line.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, value.isEmpty() ? QStringLiteral(" ") : value);
    // Never less than the name's 16: a text 14 high gives 16 + 10 = 26, one 45 high gives 55.
    return qMax(bounds.height(), 16) + 2 * kTipCellVertical;
}

void ECTipInfoPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The card hands its cells its own rows only.
    const auto *row = static_cast<const ECTipInfoPopRowModel *>(model.get());
    // Without a model the previous row's texts and dict stay.
    if (!row)
        return;
    m_dict = row->dict;
    m_nameLabel->setText(row->key);
    m_contentLabel->setText(row->value);
}

void ECTipInfoPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Done after the base class's own resize handling, so the content view fills the whole cell
    // and the positions below count from the cell's corner.
    contentView()->setGeometry(rect());
    m_nameLabel->setGeometry(kTipCellSide, kTipCellVertical, 62, 16);
    m_contentLabel->setGeometry(kTipCellContentLeft, kTipCellVertical,
                                qMax(0, width() - kTipCellContentLeft - kTipCellSide),
                                qMax(0, height() - 2 * kTipCellVertical));
}

#include "moc_ECTipInfoPopCell.cpp"
