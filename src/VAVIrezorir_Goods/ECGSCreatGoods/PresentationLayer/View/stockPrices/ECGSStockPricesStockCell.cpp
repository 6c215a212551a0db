/*
 * Builds the stock row and keeps its field, change button and flags in step. Each proposed edit of
 * the field passes through shouldChange() before it may take effect, and the end of an edit hands
 * the text to the owner's callback. The setters store their flag or text first and then update the
 * widgets, and the geometry is computed by hand in layoutRow().
 */
#include "ECGSStockPricesStockCell.h"

#include "ECEditGateTextField.h"
#include "ECGSStockPricesRowParts.h"
#include "ECGSStockPricesStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
namespace StockRowStyle = ECGSStockPricesStyle;
}

ECGSStockPricesStockCell::ECGSStockPricesStockCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECGSStockPricesRowParts::setUpRow(this);

    m_cellTitleLabel = ECGSStockPricesRowParts::titleLabel(content, QStringLiteral("库存"));

    // Digits only; the font stays at its size however long the text.
    m_cellTextField = ECGSStockPricesRowParts::inputField(content, Qt::ImhDigitsOnly);
    m_cellTextField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChange(location, length, replacement);
    };
    // The callback is optional: calling an empty std::function would throw, hence the test.
    connect(m_cellTextField, &ECEditGateTextField::editingEnded, this, [this] {
        if (stockChangedBlock)
            stockChangedBlock(m_cellTextField->text());
    });

    m_changeStock = new QPushButton(QStringLiteral("修改库存"), content);
    m_changeStock->setObjectName(QStringLiteral("changeStock"));
    // Without a focus policy a click leaves the focus in the field, so the handler below can still
    // see that an edit is open and must end it itself.
    m_changeStock->setFocusPolicy(Qt::NoFocus);
    m_changeStock->setFlat(true);
    m_changeStock->setFont(StockRowStyle::systemFont(14));
    StockRowStyle::setTextColor(m_changeStock, StockRowStyle::theme(StockRowStyle::kAccentColorId));
    m_changeStock->setVisible(false);
    connect(m_changeStock, &QPushButton::clicked, this, [this] {
        // The row's editing ends before the dialog opens.
        if (m_cellTextField->hasFocus())
            m_cellTextField->clearFocus();
        if (changeStockAction)
            changeStockAction();
    });
    // Applies the colour and enabled state through the same path as later changes; the placeholder
    // is still empty here.
    setCanEdit(true);
}

ECGSStockPricesStockCell *ECGSStockPricesStockCell::cellFromLayout()
{
    // Created without a parent, so the caller owns the cell until it is placed in a widget tree.
    auto *cell = new ECGSStockPricesStockCell(CellStyle::Default, QStringLiteral("ECGSStockPricesStockCell.fixed"));
    cell->resize(375, StockRowStyle::kInputRowHeight);
    return cell;
}

void ECGSStockPricesStockCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECGSStockPricesStockCell::layoutRow()
{
    const int w = width();
    const int h = height();
    const int side = int(StockRowStyle::kSideInset);
    m_cellTitleLabel->setGeometry(side, 0, 90, h);
    const int buttonWidth = 76;
    m_changeStock->setGeometry(w - side - buttonWidth, (h - StockRowStyle::kButtonHeight) / 2, buttonWidth,
                               StockRowStyle::kButtonHeight);
    // The field ends 8 short of the button when that is shown. For a row 375 wide, right is 276
    // and the field 148 wide; without the button they are 360 and 232.
    const int right = m_showChangeStock ? w - side - buttonWidth - 8 : w - side;
    // With the button shown, a row narrower than 227 would give a negative width, so it stops at
    // 0.
    m_cellTextField->setGeometry(128, 0, std::max(0, right - 128), h);
}

bool ECGSStockPricesStockCell::shouldChange(qsizetype location, qsizetype length, const QString &replacement)
{
    // Location and length refer to the text the field holds before the edit.
    return ECGSStockPricesRowParts::acceptsEdit(ECGSStockPricesInputFilter::Field::Stock, m_cellTextField->text(),
                                                location, length, replacement);
}

void ECGSStockPricesStockCell::setCanEdit(bool canEdit)
{
    m_canEdit = canEdit;
    StockRowStyle::setTextColor(m_cellTextField, StockRowStyle::theme(canEdit ? StockRowStyle::kEditableTextColorId
                                                                              : StockRowStyle::kDisabledTextColorId));
    // A locked row shows no hint; m_placeholder keeps the text so that it returns when editing is
    // allowed again.
    m_cellTextField->setPlaceholderText(canEdit ? m_placeholder : QString());
    m_cellTextField->setEnabled(canEdit);
}

void ECGSStockPricesStockCell::setShowChangeStock(bool show)
{
    m_showChangeStock = show;
    m_changeStock->setVisible(show);
    // Showing or hiding the button does not resize the row, so the field's new right edge has to
    // be set here.
    layoutRow();
}

void ECGSStockPricesStockCell::setValue(const QString &value)
{
    m_cellTextField->setText(value);
}

void ECGSStockPricesStockCell::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_cellTextField->setPlaceholderText(placeholder);
}

QString ECGSStockPricesStockCell::inputValue() const
{
    return m_cellTextField->text();
}

#include "moc_ECGSStockPricesStockCell.cpp"
