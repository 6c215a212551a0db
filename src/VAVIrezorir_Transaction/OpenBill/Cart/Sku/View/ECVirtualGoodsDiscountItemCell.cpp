/*
 * Shows a fixed-width title beside wrapped text and can tell the row's height before a cell
 * exists. heightForText and resizeEvent share the same insets, and measuring and drawing share the
 * same spaced block, font and markup rules. A change to one side has to be made on the other too,
 * or texts get cut off or leave a gap.
 */
#include "ECVirtualGoodsDiscountItemCell.h"

#include "ECOpenBillStyle.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include "QNSafeTextDocument.h"

#include <cmath>

namespace {
using ECOpenBillStyle::kVirtualItemTextHex;
constexpr int kVirtualItemInset = 15;
constexpr int kVirtualItemTitleWidth = 50;
constexpr int kVirtualItemGap = 20;
constexpr int kVirtualItemVertical = 5;
constexpr int kVirtualItemLineSpacing = 5;

// Left edge of the text: 15 + 50 + 20 = 85.
int virtualItemTextX() { return kVirtualItemInset + kVirtualItemTitleWidth + kVirtualItemGap; }

// The text's lines at 12 points with 5 points between lines, as the label draws it.
QString virtualItemSpacedHtml(const QString &text)
{
    // The text is inserted last, so a percent sign followed by a digit in it is not taken for a
    // placeholder. Escaping comes before the newline replacement, otherwise the inserted line
    // breaks would be escaped as well and show up as text.
    return QStringLiteral("<div style=\"line-height:%1px\">%2</div>")
        .arg(ECOpenBillStyle::systemFont(12).pixelSize() + kVirtualItemLineSpacing)
        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}
} // namespace

ECVirtualGoodsDiscountItemCell::ECVirtualGoodsDiscountItemCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_leftTitleLabel = new QLabel(content);
    m_leftTitleLabel->setTextFormat(Qt::PlainText);
    m_leftTitleLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_leftTitleLabel, ECOpenBillStyle::hex(kVirtualItemTextHex));
    // Built with the same rules that heightForText sanitizes with.
    m_rightContentLabel = new QNMarkupLabel(QNMarkup::composedRules(), content);
    m_rightContentLabel->setFont(ECOpenBillStyle::systemFont(12));
    m_rightContentLabel->setWordWrap(true);
    m_rightContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ECOpenBillStyle::setTextColor(m_rightContentLabel, ECOpenBillStyle::hex(kVirtualItemTextHex));
}

double ECVirtualGoodsDiscountItemCell::heightForText(const QString &text, double width)
{
    // Measured on the same spaced block the label draws, so Chinese text set in the fallback
    // font gets its real line heights.
    QNSafeTextDocument document;
    document.setDefaultFont(ECOpenBillStyle::systemFont(12));
    document.setHtml(QNMarkup::sanitized(virtualItemSpacedHtml(text), QNMarkup::composedRules()));
    // At width 320 the text gets 320 - 85 - 15 = 220. The lower bound of 1 matters because a
    // negative text width would turn wrapping off and give too small a height.
    document.setTextWidth(qMax(1, int(width) - virtualItemTextX() - kVirtualItemInset));
    // Rounded up so that the last line is not clipped; the 10 added here is what resizeEvent takes
    // off again.
    return std::ceil(document.size().height()) + 2 * kVirtualItemVertical;
}

void ECVirtualGoodsDiscountItemCell::dataFillWithItem(const QNCommonCellModelPtr &item)
{
    // A null item empties both labels, so a reused cell does not keep its former texts.
    m_leftTitleLabel->setText(item ? item->key() : QString());
    // Keeps the unescaped text for contentText, as the label itself holds the markup.
    m_contentText = item ? item->value : QString();
    // The 5-point line spacing needs a spaced block; the server's text goes in escaped, never
    // read as markup.
    m_rightContentLabel->setText(virtualItemSpacedHtml(m_contentText));
}

void ECVirtualGoodsDiscountItemCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    // The title has a fixed height of 17 and does not wrap; only the text on the right grows with
    // the row.
    m_leftTitleLabel->setGeometry(kVirtualItemInset, kVirtualItemVertical, kVirtualItemTitleWidth, 17);
    m_rightContentLabel->setGeometry(virtualItemTextX(), kVirtualItemVertical,
                                     qMax(0, w - virtualItemTextX() - kVirtualItemInset),
                                     qMax(0, h - 2 * kVirtualItemVertical));
}

#include "moc_ECVirtualGoodsDiscountItemCell.cpp"
