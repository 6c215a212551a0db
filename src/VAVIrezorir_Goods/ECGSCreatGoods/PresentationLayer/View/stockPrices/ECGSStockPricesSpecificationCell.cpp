/*
 * Shows one SKU record as a heading and three input lines, and writes ended edits back into that
 * record. setSkuModel() stores the record and hands it to the base cell, while dataFill() and
 * fill() bring its values into the inputs. In the other direction, the three editing-ended methods
 * update the record first and call their callback afterwards. One flag, m_isEditGoods, decides
 * whether the stock is typed or changed through a button, and it affects both the layout and the
 * stock text.
 */
#include "ECGSStockPricesSpecificationCell.h"

#include "ECStoreContext.h"
#include "ECEditGateTextField.h"
#include "ECGSNumberText.h"
#include "ECGSStockPricesInputFilter.h"
#include "ECGSStockPricesStyle.h"
#include "QNSVP.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
namespace SkuRowStyle = ECGSStockPricesStyle;
// The heights add up from the top: the title takes 0 to 40, and the three lines start at 40, 76
// and 112 and end at 148. Below them the row still needs room for the band of 10 at its bottom
// edge.
constexpr int kSkuRowTitleHeight = 40;
constexpr int kSkuRowLineHeight = 36;
constexpr int kSkuRowFieldLeft = 100;
} // namespace

ECGSStockPricesSpecificationCell::ECGSStockPricesSpecificationCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    setShowsSeparator(false);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setObjectName(QStringLiteral("cellTitleLabel"));
    m_cellTitleLabel->setFont(SkuRowStyle::systemFont(SkuRowStyle::kTitleFontSize, true));
    SkuRowStyle::setTextColor(m_cellTitleLabel, SkuRowStyle::theme(SkuRowStyle::kTitleColorId));

    // The order of the captions is the order of the lines, as layoutRow() places them by index;
    // the inputs are placed to match it.
    for (const QString &caption : {QStringLiteral("销售价"), QStringLiteral("市场价"), QStringLiteral("库存")}) {
        auto *label = new QLabel(caption, content);
        label->setFont(SkuRowStyle::systemFont(14));
        SkuRowStyle::setTextColor(label, SkuRowStyle::theme(SkuRowStyle::kSubtleColorId));
        m_captions << label;
    }
    const QString sign = ECStoreContext().currencySign;
    m_cellSymbolLabel = new QLabel(sign, content);
    m_cellSymbolLabel->setObjectName(QStringLiteral("cellSymbolLabel"));
    m_marketCellSymbolLabel = new QLabel(sign, content);
    m_marketCellSymbolLabel->setObjectName(QStringLiteral("marketCellSymbolLabel"));
    for (QLabel *label : {m_cellSymbolLabel, m_marketCellSymbolLabel}) {
        label->setFont(SkuRowStyle::systemFont(SkuRowStyle::kInputFontSize));
        SkuRowStyle::setTextColor(label, Qt::black);
    }

    m_cellPriceTextField = makeField("cellPriceTextField", true);
    m_marketCellPriceTextField = makeField("marketCellPriceTextField", true);
    m_cellStockTextField = makeField("cellStockTextField", false);
    // Connected once for the life of the row. The handlers look up the record, the callback and
    // indexPath when they run, so a reused row needs no reconnecting, only fresh values in those
    // members.
    connect(m_cellPriceTextField, &ECEditGateTextField::editingEnded, this, [this] { priceEditingEnded(); });
    connect(m_marketCellPriceTextField, &ECEditGateTextField::editingEnded, this, [this] { marketPriceEditingEnded(); });
    connect(m_cellStockTextField, &ECEditGateTextField::editingEnded, this, [this] { stockEditingEnded(); });

    m_cellChangeStockBtn = new QPushButton(QStringLiteral("修改库存"), content);
    m_cellChangeStockBtn->setObjectName(QStringLiteral("cellChangeStockBtn"));
    m_cellChangeStockBtn->setFlat(true);
    // The button takes no focus when clicked, so an input being edited would keep it; that is why
    // the click handler clears it explicitly.
    m_cellChangeStockBtn->setFocusPolicy(Qt::NoFocus);
    m_cellChangeStockBtn->setFont(SkuRowStyle::systemFont(14));
    SkuRowStyle::setTextColor(m_cellChangeStockBtn, SkuRowStyle::theme(SkuRowStyle::kAccentColorId));
    connect(m_cellChangeStockBtn, &QPushButton::clicked, this, [this] {
        // The row's editing ends before the dialog opens.
        if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            focused->clearFocus();
        // clearFocus() takes effect before it returns, so a price written by the ending edit is
        // already in the record handed over here.
        if (changeStockBlock)
            changeStockBlock(this, m_skuModel, indexPath);
    });

    m_line = new QWidget(content);
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, SkuRowStyle::theme(SkuRowStyle::kSingleBackgroundId));
    m_line->setPalette(linePalette);

    // Called last, since it touches the button and the stock input and then lays out all the
    // children.
    setIsEditGoods(false);
}

ECEditGateTextField *ECGSStockPricesSpecificationCell::makeField(const char *name, bool price)
{
    auto *field = new ECEditGateTextField(contentView());
    field->setObjectName(QString::fromLatin1(name));
    field->setFrame(false);
    field->setFont(SkuRowStyle::systemFont(SkuRowStyle::kInputFontSize));
    field->setInputMethodHints(price ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
    field->setPlaceholderText(QStringLiteral("请输入"));
    SkuRowStyle::setPlaceholderColor(field, SkuRowStyle::hex(SkuRowStyle::kPlaceholderColor));
    SkuRowStyle::setTextColor(field, SkuRowStyle::theme(SkuRowStyle::kEditableTextColorId));
    using Field = ECGSStockPricesInputFilter::Field;
    // One flag selects both the keyboard hint and the rule set, so the two cannot disagree.
    const Field kind = price ? Field::Price : Field::Stock;
    // The lambda is stored in the field it reads, so it holds a guarded pointer, which turns null
    // once the field is destroyed; the text then counts as empty.
    QPointer<ECEditGateTextField> guard(field);
    field->shouldChange = [guard, kind](qsizetype location, qsizetype length, const QString &replacement) {
        const auto verdict =
            ECGSStockPricesInputFilter::judge(kind, guard ? guard->text() : QString(), location, length, replacement);
        if (!verdict.limitToast.isEmpty())
            QNSVP::showSVPWithType(1, verdict.limitToast, 2, true, nullptr);
        return verdict.accepted;
    };
    return field;
}

void ECGSStockPricesSpecificationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

// Runs on each resize and also when the edit mode changes, as the stock input's width depends on
// both.
void ECGSStockPricesSpecificationCell::layoutRow()
{
    const int w = width();
    const int side = int(SkuRowStyle::kSideInset);
    m_cellTitleLabel->setGeometry(side, 0, w - 2 * side, kSkuRowTitleHeight);
    // With a width of 375 and an inset of 15 this gives 375 - 15 - 100 = 260; a row too narrow
    // gets 0, not a negative width.
    const int fieldWidth = std::max(0, w - side - kSkuRowFieldLeft);
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setGeometry(side, kSkuRowTitleHeight + i * kSkuRowLineHeight, 70, kSkuRowLineHeight);
    m_cellSymbolLabel->setGeometry(82, kSkuRowTitleHeight, 16, kSkuRowLineHeight);
    m_cellPriceTextField->setGeometry(kSkuRowFieldLeft, kSkuRowTitleHeight, fieldWidth, kSkuRowLineHeight);
    m_marketCellSymbolLabel->setGeometry(82, kSkuRowTitleHeight + kSkuRowLineHeight, 16, kSkuRowLineHeight);
    m_marketCellPriceTextField->setGeometry(kSkuRowFieldLeft, kSkuRowTitleHeight + kSkuRowLineHeight, fieldWidth,
                                            kSkuRowLineHeight);
    const int stockY = kSkuRowTitleHeight + 2 * kSkuRowLineHeight;
    const int buttonWidth = 76;
    m_cellChangeStockBtn->setGeometry(w - side - buttonWidth, stockY + (kSkuRowLineHeight - SkuRowStyle::kButtonHeight) / 2,
                                      buttonWidth, SkuRowStyle::kButtonHeight);
    // In edit mode the input makes room for the button and a gap of 8. In the example above it is
    // 260 - 76 - 8 = 176 wide and ends at 276, and the button starts at 375 - 15 - 76 = 284.
    const int stockWidth = m_isEditGoods ? std::max(0, fieldWidth - buttonWidth - 8) : fieldWidth;
    m_cellStockTextField->setGeometry(kSkuRowFieldLeft, stockY, stockWidth, kSkuRowLineHeight);
    // The band is measured from the bottom of the row, so it follows the row's height while the
    // lines above keep their places.
    m_line->setGeometry(0, height() - 10, w, 10);
}

void ECGSStockPricesSpecificationCell::setIsEditGoods(bool isEditGoods)
{
    // Set before layoutRow(), which reads it. The stock text is not recomputed here; fill() uses
    // the flag, so set the mode before handing over the record.
    m_isEditGoods = isEditGoods;
    // An existing goods item's stock changes only through the dialog.
    m_cellChangeStockBtn->setVisible(isEditGoods);
    m_cellStockTextField->setEnabled(!isEditGoods);
    m_cellStockTextField->setPlaceholderText(isEditGoods ? QString() : QStringLiteral("请输入"));
    layoutRow();
}

QString ECGSStockPricesSpecificationCell::stockText(const ECGSSpecificationsSKUModel &sku, bool isEditGoods)
{
    // The whole stock, read as 64-bit numbers so no sum wraps.
    const qint64 sum = ECGSNumberText::saturatingAdd(ECGSNumberText::leadingInt64(sku.availableStockNum()),
                                                     ECGSNumberText::leadingInt64(sku.editStockNum()));
    // The change may be negative: an available stock of 120 with a change of -20 shows "100".
    if (sum != 0)
        return QString::number(sum);
    // A sum of 0 is ambiguous for a new item, so the raw text decides: a typed "0" is not empty
    // and shows as "0", while an untouched stock falls through to the empty text and leaves the
    // placeholder visible.
    if (isEditGoods || !sku.editStockNum().isEmpty())
        return QStringLiteral("0");
    return QString();
}

void ECGSStockPricesSpecificationCell::setSkuModel(const ECGSSpecificationsSKUModelPtr &skuModel)
{
    // Stored before setBaseModel(), because dataFill() drops the stored record when it is given a
    // different one.
    m_skuModel = skuModel;
    setBaseModel(skuModel);
}

void ECGSStockPricesSpecificationCell::dataFill(const QNBaseModelPtr &model)
{
    // Only the SKU handed to setSkuModel is shown.
    if (model.get() != m_skuModel.get())
        m_skuModel.reset();
    // Compared by identity, not by content: an equal copy also empties the row. fill() runs in
    // both cases, so a dropped record clears the inputs.
    fill();
}

void ECGSStockPricesSpecificationCell::fill()
{
    // A reused row would otherwise go on showing the previous SKU's name and numbers.
    if (!m_skuModel) {
        m_cellTitleLabel->clear();
        m_cellPriceTextField->clear();
        m_marketCellPriceTextField->clear();
        m_cellStockTextField->clear();
        return;
    }
    m_cellPriceTextField->setText(m_skuModel->salePrice());
    m_marketCellPriceTextField->setText(m_skuModel->originalPrice());
    m_cellStockTextField->setText(stockText(*m_skuModel, m_isEditGoods));
    m_cellTitleLabel->setText(m_skuModel->disPlayName());
}

void ECGSStockPricesSpecificationCell::priceEditingEnded()
{
    // The comparison is by text, so "10" turned into "10.0" counts as a change. Ending an edit
    // without changing the text neither writes nor calls back.
    if (!m_skuModel || m_cellPriceTextField->text() == m_skuModel->salePrice())
        return;
    // Written before the callback, which therefore finds the new price in the record.
    m_skuModel->setSalePrice(m_cellPriceTextField->text());
    if (priceChangedBlock)
        priceChangedBlock(this, m_skuModel, indexPath);
}

void ECGSStockPricesSpecificationCell::marketPriceEditingEnded()
{
    // The same rule as for the sale price, against the market price of the record.
    if (!m_skuModel || m_marketCellPriceTextField->text() == m_skuModel->originalPrice())
        return;
    m_skuModel->setOriginalPrice(m_marketCellPriceTextField->text());
    if (marketPriceChangedBlock)
        marketPriceChangedBlock(this, m_skuModel, indexPath);
}

void ECGSStockPricesSpecificationCell::stockEditingEnded()
{
    if (!m_skuModel)
        return;
    // The text is stored as it stands, even when empty; stockText() relies on that to tell a
    // cleared stock from a typed "0".
    m_skuModel->setEditStockNum(m_cellStockTextField->text());
    if (stockChangedBlock)
        stockChangedBlock(this, m_skuModel, indexPath);
}

void ECGSStockPricesSpecificationCell::setCurrencySign(const QString &sign)
{
    // Both prices share one currency, so the two signs are changed together.
    m_cellSymbolLabel->setText(sign);
    m_marketCellSymbolLabel->setText(sign);
}

#include "moc_ECGSStockPricesSpecificationCell.cpp"
