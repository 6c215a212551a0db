/*
 * Lets the user enter a pending price and stock change for one SKU and writes them into the shared
 * SKU record. An edit first passes the field's shouldChange hook, where the input rules accept,
 * refuse or rewrite it; the accepted text then reaches eventEditingChanged(), which updates the
 * record and reports through editBlock. A distribution price takes a longer way: typing marks the
 * SKU as edited, and textFieldShouldEndEditing() stores or refuses the price when the field is
 * left. Without a record, edits and switch taps change nothing.
 */
#include "ECGoodsStockUpdateTableViewCell.h"

#include "ECStoreContext.h"
#include "ECEditGateTextField.h"
#include "ECGoodsStockUpdateInputRules.h"
#include "ECGoodsStockUpdateSegmentedControl.h"
#include "ECGoodsStockUpdateStyle.h"
#include "QNSVP.h"

#include <QLabel>
#include <QPalette>

namespace {
using Rules = ECGoodsStockUpdateInputRules;

// The two-argument arg() fills %1 and %2 together and the later calls fill %3 and %4, so the order
// of the calls has to follow the numbers in the style text. The placeholder's colour is set
// through the palette, apart from the style sheet.
void stockCellStyleField(QLineEdit *field)
{
    field->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:0 8px;color:%2;"
                                        "font-size:%3px;background:%4;}")
                             .arg(GSUStyle::stockColorName(GSUStyle::kSwitchTint), GSUStyle::stockColorName(GSUStyle::kMainText))
                             .arg(GSUStyle::kFontPixels)
                             .arg(GSUStyle::stockColorName(GSUStyle::kWhite)));
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(GSUStyle::stockHexName(GSUStyle::kPlaceholderHex)));
    field->setPalette(palette);
}
} // namespace

ECGoodsStockUpdateTableViewCell::ECGoodsStockUpdateTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    // A plain QWidget paints its palette's Window colour only with auto fill on; without this the
    // white set below would not show.
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, GSUStyle::stockColor(GSUStyle::kWhite));
    content->setPalette(background);

    m_switch = new ECGoodsStockUpdateSegmentedControl({QStringLiteral("增加"), QStringLiteral("减少")}, content);
    m_switch->valueChanged = [this](int index) { segmentedControlValueChange(index); };

    const QString titleStyle = QStringLiteral("color:%1;font-size:%2px;").arg(GSUStyle::stockColorName(GSUStyle::kMainText)).arg(GSUStyle::kFontPixels);
    m_stockTitle = new QLabel(QStringLiteral("库存"), content);
    m_stockTitle->setStyleSheet(titleStyle);
    m_stockField = new ECEditGateTextField(content);
    m_stockField->setObjectName(QStringLiteral("goodsStockTextField"));
    stockCellStyleField(m_stockField);
    m_stockField->setPlaceholderText(Rules::defaultStockPlaceholder());
    m_stockField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_stockField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChangeStock(location, length, replacement);
    };
    // textEdited fires for the user's edits and not for setText(), so code that sets a text and
    // wants it recorded has to call eventEditingChanged() itself, as applyRewritten() does.
    connect(m_stockField, &QLineEdit::textEdited, this, [this] { eventEditingChanged(m_stockField); });

    m_priceTitle = new QLabel(QStringLiteral("价格"), content);
    m_priceTitle->setStyleSheet(titleStyle);
    // The default store context's sign stands here until setCurrencySign() replaces it.
    m_signLabel = new QLabel(ECStoreContext().currencySign, content);
    m_signLabel->setStyleSheet(titleStyle);
    m_priceField = new ECEditGateTextField(content);
    m_priceField->setObjectName(QStringLiteral("goodsPriceTextField"));
    stockCellStyleField(m_priceField);
    m_priceField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_priceField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChangePrice(location, length, replacement);
    };
    connect(m_priceField, &QLineEdit::textEdited, this, [this] { eventEditingChanged(m_priceField); });
    // Only the price field listens for the end of editing, as only a distribution price waits for
    // it.
    connect(m_priceField, &ECEditGateTextField::editingEnded, this, [this] { textFieldShouldEndEditing(); });
}

ECGoodsStockUpdateTableViewCell::~ECGoodsStockUpdateTableViewCell() = default;

std::pair<double, double> ECGoodsStockUpdateTableViewCell::getGoodsPriceRange() const
{
    return m_itemModel ? m_itemModel->priceRange() : std::pair<double, double>{0, 0};
}

std::optional<QVariantMap> ECGoodsStockUpdateTableViewCell::virtualMax_MinCount() const
{
    if (!m_itemModel)
        return std::nullopt;
    const std::optional<qint64> addMax = m_itemModel->couponAddMax();
    // No limit gives no map at all, so a caller can tell it from a limit of 0.
    if (!addMax)
        return std::nullopt;
    return QVariantMap{{QStringLiteral("addMax"), *addMax}};
}

// Shows the record's pending values; nothing is written back to it. The placeholders depend on
// source as it stands at this moment, so source has to be set before the fill. A null model drops
// the record but leaves the old texts in the fields.
void ECGoodsStockUpdateTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is not checked at run time: the table must hand this row ECGoodsSkuItemModel
    // records only.
    m_itemModel = std::static_pointer_cast<ECGoodsSkuItemModel>(model);
    if (!m_itemModel)
        return;
    // While this flag is up, eventEditingChanged() ignores the fields, so a fill can't mark the
    // SKU as edited or report an edit.
    m_filling = true;
    m_switch->setSelectedSegmentIndex(int(m_itemModel->moreLessIndex));
    m_priceField->setText(m_itemModel->editPrice);
    m_stockField->setText(m_itemModel->editStock);
    m_filling = false;
    setTextFieldAttributedPlaceholder();
}

void ECGoodsStockUpdateTableViewCell::setTextFieldAttributedPlaceholder()
{
    if (!m_itemModel)
        return;
    const Rules::Placeholders shown = Rules::placeholders(*m_itemModel, isGoodsSourceDistribution());
    m_stockField->setPlaceholderText(shown.stock);
    m_priceField->setPlaceholderText(shown.price);
}

void ECGoodsStockUpdateTableViewCell::showRefusal(const QString &message)
{
    if (!message.isEmpty())
        QNSVP::showSVPWithType(GSUStyle::kRefusedToastType, message,
                               GSUStyle::kToastSeconds, true, nullptr);
}

// Stands in for the normal path of an edit: it sets the text, puts the caret where the rules want
// it, as setText() moves it to the end, and records the result, since setText() emits no
// textEdited.
void ECGoodsStockUpdateTableViewCell::applyRewritten(QLineEdit *field, const QString &text, qsizetype caret)
{
    field->setText(text);
    field->setCursorPosition(int(caret));
    eventEditingChanged(field);
}

bool ECGoodsStockUpdateTableViewCell::shouldChangePrice(qsizetype location, qsizetype length, const QString &replacement)
{
    // The rules get the text as it is before the edit, together with the range to be replaced and
    // its replacement.
    const Rules::Outcome outcome = Rules::priceEdit(m_priceField->text(), location, length, replacement);
    showRefusal(outcome.toast);
    if (outcome.kind == Rules::Outcome::Kind::Replace)
        applyRewritten(m_priceField, outcome.text, outcome.caret);
    // Replace answers false like a refusal, because applyRewritten() has already put the final
    // text in the field and the raw edit must not be applied on top of it.
    return outcome.kind == Rules::Outcome::Kind::Accept;
}

bool ECGoodsStockUpdateTableViewCell::shouldChangeStock(qsizetype location, qsizetype length, const QString &replacement)
{
    std::optional<qint64> addMax;
    // The coupon's limit counts only while stock is being added to virtual goods. When reducing,
    // or when the coupon sets no limit, addMax stays empty and the rules get no upper bound from
    // here.
    if (m_itemModel && m_itemModel->isVirtualGoods() && m_itemModel->moreLessIndex != ECGoodsSkuItemModel::kReduce)
        addMax = m_itemModel->couponAddMax();
    const Rules::Outcome outcome = Rules::stockEdit(m_stockField->text(), location, length, replacement, addMax);
    showRefusal(outcome.toast);
    if (outcome.kind == Rules::Outcome::Kind::Replace)
        applyRewritten(m_stockField, outcome.text, outcome.caret);
    return outcome.kind == Rules::Outcome::Kind::Accept;
}

void ECGoodsStockUpdateTableViewCell::eventEditingChanged(QLineEdit *field)
{
    if (m_filling || !m_itemModel)
        return;
    if (field == m_priceField) {
        m_itemModel->isEdited = true;
        // A distribution price is taken, and reported, only when the field is left with a price
        // the check lets stand.
        if (isGoodsSourceDistribution())
            return;
        // The record takes the rules' pending form of the text, not the raw text, and takes it
        // before report(), so editBlock reads the new value from the SKU.
        m_itemModel->editPrice = Rules::pendingPrice(field->text());
        report(kPriceEdit);
        return;
    }
    m_itemModel->isEdited = true;
    m_itemModel->editStock = Rules::pendingStock(*m_itemModel, field->text(), isGoodsSourceDistribution());
    report(kStockEdit);
}

// Settles a distribution price when its field is left; other goods return at once, as their price
// was recorded with each edit.
void ECGoodsStockUpdateTableViewCell::textFieldShouldEndEditing()
{
    if (!m_itemModel || !isGoodsSourceDistribution())
        return;
    const QString text = m_priceField->text();
    if (const std::optional<QString> refusal = Rules::distributionPriceRefusal(*m_itemModel, text)) {
        showRefusal(*refusal);
        // The record and the field are emptied together, so a refused price can't come back at the
        // next fill. clear() emits no textEdited, so eventEditingChanged() doesn't run for it.
        m_itemModel->editPrice = QString();
        m_priceField->clear();
        // A field left empty is not announced as a refused price: priceRefusedBlock runs only when
        // there was a text to refuse.
        if (priceRefusedBlock && !text.isEmpty())
            priceRefusedBlock(m_itemModel);
        return;
    }
    m_itemModel->editPrice = text;
    report(kPriceEdit);
}

void ECGoodsStockUpdateTableViewCell::segmentedControlValueChange(int index)
{
    if (!m_itemModel)
        return;
    // The direction goes into the record first, as the placeholders are worked out from the
    // record.
    m_itemModel->moreLessIndex = index;
    setTextFieldAttributedPlaceholder();
    // The pending amount is not checked again: it counts in the new direction at the save, where
    // the store refuses a change past its bounds.
}

void ECGoodsStockUpdateTableViewCell::report(quint64 kind)
{
    if (editBlock)
        editBlock(kind, m_itemModel);
}

void ECGoodsStockUpdateTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int titleWidth = 40;
    const int top = 12;
    m_stockTitle->setGeometry(GSUStyle::kMargin, top, titleWidth, GSUStyle::kFieldHeight);
    m_switch->setGeometry(GSUStyle::kMargin + titleWidth, top, GSUStyle::kSwitchWidth, GSUStyle::kSwitchHeight);
    // The stock field starts at 15 + 40 + 120 + 10 = 185. In a row 375 wide it gets 375 - 185 - 15
    // = 175; in a very narrow row it keeps 40 and runs past the margin.
    const int stockLeft = GSUStyle::kMargin + titleWidth + GSUStyle::kSwitchWidth + 10;
    m_stockField->setGeometry(stockLeft, top, qMax(40, w - stockLeft - GSUStyle::kMargin), GSUStyle::kFieldHeight);
    // The second line starts at 12 + 30 + 16 = 58 and its fields end at 88, inside the row height
    // of 100.
    const int priceTop = top + GSUStyle::kFieldHeight + 16;
    m_priceTitle->setGeometry(GSUStyle::kMargin, priceTop, titleWidth, GSUStyle::kFieldHeight);
    // The sign's width differs by currency, so the label is sized before the price field's left
    // edge is worked out from it.
    m_signLabel->adjustSize();
    m_signLabel->move(GSUStyle::kMargin + titleWidth, priceTop + (GSUStyle::kFieldHeight - m_signLabel->height()) / 2);
    const int priceLeft = GSUStyle::kMargin + titleWidth + m_signLabel->width() + 6;
    m_priceField->setGeometry(priceLeft, priceTop, qMax(40, w - priceLeft - GSUStyle::kMargin), GSUStyle::kFieldHeight);
}

void ECGoodsStockUpdateTableViewCell::setCurrencySign(const QString &sign)
{
    if (m_signLabel->text() == sign)
        return;
    m_signLabel->setText(sign);
    m_signLabel->adjustSize();
}

#include "moc_ECGoodsStockUpdateTableViewCell.cpp"
