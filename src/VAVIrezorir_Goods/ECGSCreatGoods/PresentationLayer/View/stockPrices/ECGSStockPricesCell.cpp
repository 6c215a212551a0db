/*
 * Puts a title, a currency sign and a price input on one line. Each proposed edit of the input
 * goes through shouldChange() to the judging shared in ECGSStockPricesRowParts, and the end of
 * editing reports the text through priceChangedBlock. The row holds no price of its own: the
 * input's text is the value, which setValue() writes and inputValue() reads.
 */
#include "ECGSStockPricesCell.h"

#include "ECStoreContext.h"
#include "ECEditGateTextField.h"
#include "ECGSStockPricesRowParts.h"
#include "ECGSStockPricesStyle.h"

#include <QLabel>

namespace {
namespace PriceRowStyle = ECGSStockPricesStyle;
}

ECGSStockPricesCell::ECGSStockPricesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECGSStockPricesRowParts::setUpRow(this);

    m_cellTitleLabel = ECGSStockPricesRowParts::titleLabel(content);

    // On load: the merchant's currency sign and a decimal keyboard.
    m_cellSymbolLabel = new QLabel(ECStoreContext().currencySign, content);
    m_cellSymbolLabel->setObjectName(QStringLiteral("cellSymbolLabel"));
    m_cellSymbolLabel->setFont(PriceRowStyle::systemFont(PriceRowStyle::kInputFontSize));

    m_cellTextField = ECGSStockPricesRowParts::inputField(content, Qt::ImhFormattedNumbersOnly);
    m_cellTextField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The field keeps this lambda, which captures the row; the field is a child of the row's
    // content view.
    m_cellTextField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChange(location, length, replacement);
    };
    connect(m_cellTextField, &ECEditGateTextField::editingEnded, this, [this] {
        // The callback is read when editing ends, so it can be set after construction; an empty
        // one is skipped.
        if (priceChangedBlock)
            priceChangedBlock(m_cellTextField->text());
    });
    // This comes last because it colours the sign and the input, which must both exist by then.
    setCanEdit(true);
}

ECGSStockPricesCell *ECGSStockPricesCell::cellFromLayout()
{
    auto *cell = new ECGSStockPricesCell(CellStyle::Default, QStringLiteral("ECGSStockPricesCell.fixed"));
    cell->resize(375, PriceRowStyle::kInputRowHeight);
    return cell;
}

void ECGSStockPricesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_cellTitleLabel->setGeometry(int(PriceRowStyle::kSideInset), 0, 90, h);
    m_cellSymbolLabel->setGeometry(110, 0, 16, h);
    // The input starts 2 after the sign, which ends at 110 + 16 = 126, and takes the rest up to
    // the side inset. On a row too narrow for it the width stops at 0 instead of going negative.
    m_cellTextField->setGeometry(128, 0, std::max(0, w - 128 - int(PriceRowStyle::kSideInset)), h);
}

bool ECGSStockPricesCell::shouldChange(qsizetype location, qsizetype length, const QString &replacement)
{
    // The current text goes along with the range and its replacement, because a price can only be
    // judged as a whole: a digit may be fine in "12" and one too many in "1.25".
    return ECGSStockPricesRowParts::acceptsEdit(ECGSStockPricesInputFilter::Field::Price, m_cellTextField->text(),
                                                location, length, replacement);
}

void ECGSStockPricesCell::setCanEdit(bool canEdit)
{
    m_canEdit = canEdit;
    const QColor text = PriceRowStyle::theme(canEdit ? PriceRowStyle::kEditableTextColorId
                                                     : PriceRowStyle::kDisabledTextColorId);
    PriceRowStyle::setTextColor(m_cellSymbolLabel, canEdit ? QColor(Qt::black) : text);
    PriceRowStyle::setTextColor(m_cellTextField, text);
    // The placeholder is only hidden from the field; m_placeholder keeps it, so that making the
    // row editable again brings it back.
    m_cellTextField->setPlaceholderText(canEdit ? m_placeholder : QString());
    m_cellTextField->setEnabled(canEdit);
}

void ECGSStockPricesCell::setValue(const QString &value)
{
    m_cellTextField->setText(value);
}

void ECGSStockPricesCell::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_cellTextField->setPlaceholderText(placeholder);
}

void ECGSStockPricesCell::setCellTitle(const QString &title)
{
    m_cellTitleLabel->setText(title);
}

void ECGSStockPricesCell::setCurrencySign(const QString &sign)
{
    // Replaces the sign that the constructor took from a default ECStoreContext.
    m_cellSymbolLabel->setText(sign);
}

QString ECGSStockPricesCell::inputValue() const
{
    return m_cellTextField->text();
}

#include "moc_ECGSStockPricesCell.cpp"
