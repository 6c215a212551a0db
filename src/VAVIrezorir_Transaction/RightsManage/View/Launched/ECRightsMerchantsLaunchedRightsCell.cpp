/*
 * Lays one refund line out as stacked rows and turns taps and typing into changes of that line.
 * dataFill copies the line into the widgets and ends in layoutViews, while heightFor adds up the
 * same rows without a cell, so the two must change together. Taps come in through eventFilter,
 * typing through numberChanged and moneyChanged, which refuse a value by putting back
 * oldRightsSkuNum or olrPrice. Focus entering a field sets those two fallbacks, so it has to come
 * before typing. The end of an edit settles the line first and then calls the delegate, if there
 * is one.
 */
#include "ECRightsMerchantsLaunchedRightsCell.h"
#include "QNLine.h"

#include "ECRightsLaunchedStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNMoney.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace RlCell = ECRightsLaunchedStyle;

namespace {

// Margin, check mark, margin, picture and a gap of 10: 15 * 2 + 20 + 70 + 10 = 130.
constexpr int kRlCellTextLeft = RlCell::kMargin * 2 + RlCell::kCheck + RlCell::kPicture + 10;
constexpr double kRlCellTitleSize = 14;
constexpr double kRlCellSmallSize = 12;

QLabel *rlCellLabel(QWidget *parent, double size, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(RlCell::font(size));
    RlCell::textColour(label, colour);
    return label;
}

// Missing or a server's null marker reads as no text.
QString rlCellText(const QString &text)
{
    return QNString::isEmpty(text) ? QString() : text;
}

// Measures with the same font the labels use, so the reserved height fits the drawn text. The
// 10000 only leaves room for wrapping to go down, and a width of zero or less is raised to 1.
// Empty text gives 0, which callers take as "no such row".
int rlCellWrappedHeight(const QString &text, double size, int width)
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(RlCell::font(size));
    return metrics.boundingRect(QRect(0, 0, qMax(1, width), 10000), Qt::TextWordWrap, text).height();
}
} // namespace

ECRightsMerchantsLaunchedRightsCell::ECRightsMerchantsLaunchedRightsCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = this;
    RlCell::paint(content, RlCell::theme(RlCell::kWhite));
    m_goodsView = new QWidget(content);
    m_goodsView->setObjectName(QStringLiteral("goodsView"));
    // The cell filters the events of its tap areas instead of subclassing them; eventFilter tells
    // them apart by pointer.
    m_goodsView->installEventFilter(this);
    m_check = new QLabel(m_goodsView);
    m_image = new PZImageView(m_goodsView);
    m_title = rlCellLabel(m_goodsView, kRlCellTitleSize, RlCell::kTitle);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_count = rlCellLabel(m_goodsView, kRlCellSmallSize, RlCell::kUntyped);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_price = rlCellLabel(m_goodsView, kRlCellTitleSize, RlCell::kTitle);
    // Mouse events pass through the children to m_goodsView, the only widget of this area that
    // eventFilter compares with. A tap on the picture or the title therefore counts as a tap on
    // the goods.
    for (QWidget *child : {static_cast<QWidget *>(m_check), static_cast<QWidget *>(m_image),
                           static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_count),
                           static_cast<QWidget *>(m_price)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_fee = rlCellLabel(content, kRlCellSmallSize, RlCell::kUntyped);
    m_fee->setWordWrap(true);
    m_typeTopLine = new QWidget(content);
    RlCell::paint(m_typeTopLine, RlCell::theme(RlCell::kLine));
    m_typeView = new QWidget(content);
    m_typeView->setObjectName(QStringLiteral("rightsTypeView"));
    m_typeView->installEventFilter(this);
    m_typeTitle = rlCellLabel(m_typeView, kRlCellTitleSize, RlCell::kTitle);
    m_typeTitle->setText(QStringLiteral("售后类型"));
    m_typeTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_typeLabel = rlCellLabel(m_typeView, kRlCellTitleSize, RlCell::kType);
    m_typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_returnView = new QWidget(content);
    m_returnLabel = rlCellLabel(m_returnView, kRlCellTitleSize, RlCell::kTitle);
    m_numField = new QLineEdit(m_returnView);
    m_numField->setObjectName(QStringLiteral("returnNumTextField"));
    m_numField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numField->setFrame(false);
    m_numField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_numField->setFocusPolicy(Qt::ClickFocus);
    m_numField->installEventFilter(this);
    // textEdited reports typing only, not setText, so numberChanged and moneyChanged can write a
    // corrected text back without being called again.
    connect(m_numField, &QLineEdit::textEdited, this, [this](const QString &text) { numberChanged(text); });
    connect(m_numField, &QLineEdit::editingFinished, this, [this] { textFieldDidEndEditing(); });
    // The overlay takes the tap, so a line whose quantity is fixed never starts editing.
    m_touchView = new QWidget(m_returnView);
    m_touchView->setObjectName(QStringLiteral("textFieldTouchView"));
    m_touchView->installEventFilter(this);

    m_moneyTitle = rlCellLabel(content, kRlCellTitleSize, RlCell::kTitle);
    // Half a point high above the amount.
    m_moneyLine = new QNLineView(RlCell::theme(RlCell::kLine), content);
    m_moneyField = new QLineEdit(content);
    m_moneyField->setObjectName(QStringLiteral("cellMoneyTextField"));
    m_moneyField->setFrame(false);
    m_moneyField->setFont(ECRightsLaunchedStyle::font(18, true));
    m_moneyField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_moneyField->setFocusPolicy(Qt::ClickFocus);
    m_moneyField->installEventFilter(this);
    connect(m_moneyField, &QLineEdit::textEdited, this, [this](const QString &text) { moneyChanged(text); });
    connect(m_moneyField, &QLineEdit::editingFinished, this, [this] { textFieldDidEndEdit(); });
    m_moneyDes = rlCellLabel(content, kRlCellSmallSize, RlCell::kUntyped);
    m_moneyDes->setWordWrap(true);
}

// The cast is unchecked: the cell relies on being given models of this type only. Without a model
// the result is null, which the callers here test for.
ECRightsMLRightsItemPtr ECRightsMerchantsLaunchedRightsCell::line() const
{
    return std::static_pointer_cast<ECRightsMLRightsItemModel>(baseModel());
}

// Must add up the rows exactly as layoutViews places them, or the last rows are cut off or leave a
// gap. Example: a selected line with types, no earlier refunds and no explanation gives 100 + 50 +
// 50 + 58.5 + 15 = 273.5, rounded up to 274; an unselected line is just 100.
double ECRightsMerchantsLaunchedRightsCell::heightFor(const ECRightsMLRightsItemModel &line, int width)
{
    double height = RlCell::kGoodsHeight;
    if (!line.isSelect)
        return height;
    // The same width as innerWidth in layoutViews; a different one would wrap the texts
    // differently and spoil the height.
    const int textWidth = width - 2 * RlCell::kMargin;
    const int fee = rlCellWrappedHeight(rlCellText(line.lastRefundGoodsDetail), kRlCellSmallSize, textWidth);
    if (fee > 0)
        height += fee + 2 * RlCell::kFeePadding;
    if (!line.rightsTypeList().isEmpty())
        height += RlCell::kRowHeight;
    height += RlCell::kRowHeight;
    height += RlCell::kMoneyTitleTop + RlCell::kMoneyTitleHeight + RlCell::kSeparator + RlCell::kMoneyFieldHeight;
    // The paddings around the explanation count even when its text is empty.
    height += RlCell::kMoneyDesTop + rlCellWrappedHeight(rlCellText(line.refundDetail), kRlCellSmallSize, textWidth) + RlCell::kMoneyDesBottom;
    return std::ceil(height);
}

// Fills every widget from the line, then lays out again because selection and texts decide which
// rows exist. A null model leaves the cell as it was.
void ECRightsMerchantsLaunchedRightsCell::dataFill(const QNBaseModelPtr &model)
{
    const ECRightsMLRightsItemPtr item = std::static_pointer_cast<ECRightsMLRightsItemModel>(model);
    if (!item)
        return;
    // The edit handlers return early while this is set, so values written from the line are not
    // stored back as the merchant's edit.
    m_filling = true;
    const bool selected = item->isSelect;
    m_check->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        selected ? QStringLiteral("EC_NRGoods_Select") : QStringLiteral("EC_NRGoods_UnSelect"))));
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_image, item->imageUrl);
    m_title->setText(item->goodsTitle);
    m_count->setText(QString::number(item->skuNum));
    m_price->setText(currencySignStr() + QNString::formatTwoDecimals(item->price));
    // An unselected line clears the text, since a reused cell may still hold that of another line.
    m_fee->setText(selected ? rlCellText(item->lastRefundGoodsDetail) : QString());
    m_typeLabel->setText(item->selectRightsTypeModel ? item->selectRightsTypeModel->value : QString());
    m_returnLabel->setText(selected ? QStringLiteral("退款数量") : QString());
    m_numField->setText(QString::number(item->editRightsSkuNum()));
    RlCell::textColour(m_numField, item->isEditedRightsSkuNum ? RlCell::kTyped : RlCell::kUntyped);
    m_moneyTitle->setText(selected ? QStringLiteral("退款金额") : QString());
    // An amount not yet set shows as the sign, a space and "-", to be told from a real zero.
    m_moneyField->setText(item->edditApplyAmount.isEmpty()
                              ? currencySignStr() + QStringLiteral("-")
                              : currencySignStr() + QNString::formatTwoDecimals(item->edditApplyAmount.toDouble()));
    RlCell::textColour(m_moneyField, item->isEdited ? RlCell::kTyped : RlCell::kUntyped);
    m_moneyDes->setText(selected ? rlCellText(item->refundDetail) : QString());
    m_filling = false;
    layoutViews();
}

void ECRightsMerchantsLaunchedRightsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

// Stacks the rows from the top with a running y; a row that does not apply adds nothing and is
// hidden. It measures the texts already in the labels, so dataFill sets those first. Example for a
// selected line with types and no earlier refunds: type row at 100, quantity row at 150, amount
// title at 210, separator at 228, field at 228.5 cut to 228, explanation at 263.5 cut to 263.
void ECRightsMerchantsLaunchedRightsCell::layoutViews()
{
    // Null until the first fill, since a resize can come earlier; then only the goods area shows.
    const ECRightsMLRightsItemPtr item = line();
    const bool selected = item && item->isSelect;
    const int w = width();
    m_goodsView->setGeometry(0, 0, w, RlCell::kGoodsHeight);
    m_check->setGeometry(RlCell::kMargin, (RlCell::kGoodsHeight - RlCell::kCheck) / 2, RlCell::kCheck, RlCell::kCheck);
    m_image->setGeometry(RlCell::kMargin * 2 + RlCell::kCheck, RlCell::kMargin, RlCell::kPicture, RlCell::kPicture);
    const int textWidth = qMax(40, w - kRlCellTextLeft - RlCell::kMargin - 50);
    m_title->setGeometry(kRlCellTextLeft, RlCell::kMargin, textWidth, 40);
    m_count->setGeometry(w - RlCell::kMargin - 50, RlCell::kMargin, 50, 20);
    m_price->setGeometry(kRlCellTextLeft, RlCell::kMargin + 50, textWidth, 20);

    double y = RlCell::kGoodsHeight;
    const int innerWidth = w - 2 * RlCell::kMargin;
    const int fee = selected ? rlCellWrappedHeight(m_fee->text(), kRlCellSmallSize, innerWidth) : 0;
    if (fee > 0) {
        y += RlCell::kFeePadding;
        m_fee->setGeometry(RlCell::kMargin, int(y), innerWidth, fee);
        y += fee + RlCell::kFeePadding;
    }
    m_fee->setVisible(fee > 0);
    const bool hasTypes = item && !item->rightsTypeList().isEmpty();
    const int typeHeight = selected && hasTypes ? RlCell::kRowHeight : 0;
    m_typeTopLine->setGeometry(RlCell::kMargin, int(y), innerWidth, 1);
    // The separator is left out when the earlier refunds' text already stands between the goods
    // and the next row.
    m_typeTopLine->setVisible(selected && fee == 0);
    m_typeView->setGeometry(0, int(y), w, typeHeight);
    m_typeView->setVisible(typeHeight > 0);
    m_typeTitle->setGeometry(RlCell::kMargin, 0, 100, RlCell::kRowHeight);
    m_typeLabel->setGeometry(w - RlCell::kMargin - 200, 0, 200, RlCell::kRowHeight);
    y += typeHeight;

    m_returnView->setGeometry(0, int(y), w, selected ? RlCell::kRowHeight : 0);
    m_returnView->setVisible(selected);
    m_returnLabel->setGeometry(RlCell::kMargin, 0, 100, RlCell::kRowHeight);
    m_numField->setGeometry(w - RlCell::kMargin - RlCell::kFieldWidth, 10, RlCell::kFieldWidth, RlCell::kRowHeight - 20);
    // Covers the quantity field exactly, so no click reaches the field while the overlay shows.
    m_touchView->setGeometry(m_numField->geometry());
    if (selected)
        y += RlCell::kRowHeight;

    const int moneyTop = selected ? RlCell::kMoneyTitleTop : 0;
    const int moneyTitle = selected ? RlCell::kMoneyTitleHeight : 0;
    y += moneyTop;
    m_moneyTitle->setGeometry(RlCell::kMargin, int(y), innerWidth, moneyTitle);
    m_moneyTitle->setVisible(selected);
    y += moneyTitle;
    m_moneyLine->setGeometry(RlCell::kMargin, int(y), innerWidth, 1);
    m_moneyLine->setVisible(selected);
    y += selected ? RlCell::kSeparator : 0;
    m_moneyField->setGeometry(RlCell::kMargin, int(y), innerWidth, selected ? RlCell::kMoneyFieldHeight : 0);
    m_moneyField->setVisible(selected);
    y += selected ? RlCell::kMoneyFieldHeight : 0;
    const int des = selected ? rlCellWrappedHeight(m_moneyDes->text(), kRlCellSmallSize, innerWidth) : 0;
    m_moneyDes->setGeometry(RlCell::kMargin, int(y + (selected ? RlCell::kMoneyDesTop : 0)), innerWidth, des);
    m_moneyDes->setVisible(selected && des > 0);
}

// Returning true consumes an event. Presses and releases on the three tap areas end here, while
// the two text fields get theirs through the base call at the end, so they go on working as line
// edits.
bool ECRightsMerchantsLaunchedRightsCell::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    if (watched == m_goodsView || watched == m_typeView || watched == m_touchView) {
        if (press)
            return true; // takes the grab, so the release comes here
        if (release) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the watched widget, as is its rect. A finger or pointer
            // that slides off before the release triggers nothing.
            if (static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
                if (watched == m_goodsView)
                    checkBox(m_goodsView);
                else if (watched == m_typeView)
                    typeAction();
                else
                    textFiledTapAction();
            }
            return true;
        }
    }
    if (watched == m_moneyField && press && !m_moneyField->hasFocus()) {
        if (!textFieldShouldBeginEditing(m_moneyField))
            return true;
    }
    // For the quantity field the returned bool does not matter; the call is made for its side
    // effects, marking the line as edited and noting the quantity to fall back to.
    if (type == QEvent::FocusIn) {
        if (watched == m_moneyField)
            textFieldWillEdit();
        else if (watched == m_numField)
            textFieldShouldBeginEditing(m_numField);
    }
    // Covers the field again once focus leaves. Return ends an edit without moving the focus, and
    // there textFieldDidEndEditing does it.
    if (type == QEvent::FocusOut && watched == m_numField)
        m_touchView->show();
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECRightsMerchantsLaunchedRightsCell::checkBox(QWidget *tapped)
{
    if (delegate)
        delegate->clickCell(this, tapped);
}

void ECRightsMerchantsLaunchedRightsCell::typeAction()
{
    if (!hasSelectGoods())
        return;
    if (delegate)
        delegate->rightsCellTypeAction(this, line());
}

// A line with a fixed quantity ignores the tap without a message. Otherwise the overlay goes
// first, so later clicks can place the cursor, and setFocus leads through eventFilter to the
// noting of the current quantity.
void ECRightsMerchantsLaunchedRightsCell::textFiledTapAction()
{
    const ECRightsMLRightsItemPtr item = line();
    if (!item || !item->rightsNumEditable)
        return;
    m_touchView->hide();
    m_numField->setFocus(Qt::MouseFocusReason);
    m_numField->selectAll();
}

// Not a plain query: it shows a message when the line is not selected, so call it only in answer
// to a merchant's action.
bool ECRightsMerchantsLaunchedRightsCell::hasSelectGoods()
{
    const ECRightsMLRightsItemPtr item = line();
    if (item && item->isSelect)
        return true;
    toast(QStringLiteral("请先选中商品"));
    return false;
}

// The space belongs to the prefix. removeMoney looks for exactly this string, so with the sign "¥"
// it turns "¥ 12.50" into "12.50" and leaves "12.50" alone. Changing the sign while a field still
// shows the old one would leave the old prefix in place.
QString ECRightsMerchantsLaunchedRightsCell::currencySignStr() const
{
    return QStringLiteral("%1 ").arg(m_currencySign);
}

QString ECRightsMerchantsLaunchedRightsCell::removeMoney(const QString &text) const
{
    const QString prefix = currencySignStr();
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

// Prepares the text for validateMoney, whose pattern wants a digit first: ".5" becomes "0.5".
// Turning "0" into "0." puts the next digit behind the point, so "05" cannot arise from typing.
QString ECRightsMerchantsLaunchedRightsCell::reSetMoney(const QString &text)
{
    if (text == QLatin1String("0"))
        return QStringLiteral("0.");
    if (text.startsWith(QLatin1Char('.')))
        return QStringLiteral("0%1").arg(text);
    return text;
}

// Checks in this order: the line's maximum, the length, the form. Only the first two show a
// message. Empty text passes so that the field can be cleared, and without a line the maximum is
// not checked.
bool ECRightsMerchantsLaunchedRightsCell::validateMoney(const QString &text)
{
    const ECRightsMLRightsItemPtr item = line();
    if (text.isEmpty())
        return true;
    // Compared as typed amounts in cents once the text is a number; a text that is none falls
    // through to the form checks below.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d*)?$"));
    const bool isNumber = number.match(text).hasMatch();
    // The small tolerance keeps a permitted maximum from failing through binary rounding: 1.1 *
    // 100 comes out slightly above 110. Digits beyond the cents count here, so "10.001" against a
    // maximum of 10.00 is refused as too large.
    if (item && isNumber && text.toDouble() * 100 > double(QNMoney::fromServerText(item->maxPrice()).cents()) + 1e-6) {
        toast(QStringLiteral("最大输入金额不能超过¥%1").arg(item->maxPrice()));
        return false;
    }
    // Counts characters, the point included: "999999999" passes, "1234567.89" has ten and does
    // not.
    if (text.size() >= 10) {
        toast(QStringLiteral("最多输入999999999"));
        return false;
    }
    if (!isNumber)
        return false;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // At most two digits after the point: "12." has 0 and passes, "12.345" has 6 - 2 - 1 = 3 and
    // fails.
    return point < 0 || text.size() - point - 1 <= 2;
}

// Keeps the shown text and the fallback equal, which moneyChanged needs to undo a refused
// keystroke.
void ECRightsMerchantsLaunchedRightsCell::setTextFiledValue(const QString &text)
{
    olrPrice = text;
    m_moneyField->setText(text);
}

// Stores each accepted quantity at once. With bounds 1 to 12, typing "1" stores 1, and a following
// 5 makes 15, which is refused and put back to "1". Empty text reads as 0, so with a minimum of 1
// it may stay while the merchant retypes.
void ECRightsMerchantsLaunchedRightsCell::numberChanged(const QString &text)
{
    const ECRightsMLRightsItemPtr item = line();
    if (!item || m_filling)
        return;
    const qint64 n = text.toLongLong();
    if (n < item->minRightsSkuNum)
        return; // left as typed until editing ends
    if (n > item->maxRightsSkuNum) {
        toast(QStringLiteral("超出最大可售后数量"));
        m_numField->setText(QString::number(oldRightsSkuNum));
        return;
    }
    oldRightsSkuNum = n;
    item->setEditRightsSkuNum(n);
}

void ECRightsMerchantsLaunchedRightsCell::moneyChanged(const QString &typed)
{
    if (m_filling || typed == olrPrice)
        return;
    QString text = typed;
    // Deleting the point of "0." leaves "0", which reSetMoney would turn straight back into "0.";
    // clearing the text lets the merchant delete it.
    if (text == QLatin1String("0") && olrPrice == QLatin1String("0."))
        text.clear();
    text = reSetMoney(text);
    // A refused text gives way to the last accepted one: with a maximum of 50.00, "5" followed by
    // 1 makes 51 and returns to "5".
    setTextFiledValue(validateMoney(text) ? text : olrPrice);
}

// Decides whether an edit may start. The quantity needs only a line, and its branch also changes
// state; the amount needs a selected line whose amount may be edited, and says why if it refuses.
bool ECRightsMerchantsLaunchedRightsCell::textFieldShouldBeginEditing(QLineEdit *field)
{
    const ECRightsMLRightsItemPtr item = line();
    if (!item)
        return false;
    if (field == m_numField) {
        // Kept on the line and not in the cell, so a later dataFill shows the typed colour again.
        item->isEditedRightsSkuNum = true;
        RlCell::textColour(m_numField, RlCell::kTyped);
        oldRightsSkuNum = item->editRightsSkuNum();
        return true;
    }
    if (!hasSelectGoods())
        return false;
    if (item->amountEditable == 0) {
        toast(QStringLiteral("退款金额不可修改"));
        return false;
    }
    return true;
}

// Takes the prefix off for typing; textFieldDidEndEdit puts it back. The text also becomes the
// first fallback for moneyChanged.
void ECRightsMerchantsLaunchedRightsCell::textFieldWillEdit()
{
    RlCell::textColour(m_moneyField, RlCell::kTyped);
    // What follows the prefix, "-" too while no amount is set: a digit typed after it is refused
    // (an amount is never negative), so the merchant clears it first.
    setTextFiledValue(removeMoney(m_moneyField->text()));
}

// Brings the amount down to the line's maximum and shows and stores the same normalised text, so
// field and line agree after the edit.
void ECRightsMerchantsLaunchedRightsCell::textFieldDidEndEdit()
{
    const ECRightsMLRightsItemPtr item = line();
    if (!item || !item->isSelect || m_filling)
        return;
    const QNMoney typed = QNMoney::fromServerText(removeMoney(m_moneyField->text()));
    const QString amount = std::min(typed, QNMoney::fromServerText(item->maxPrice())).toText();
    m_moneyField->setText(currencySignStr() + amount);
    RlCell::textColour(m_moneyField, RlCell::kTyped);
    item->edditApplyAmount = amount;
    item->isEdited = true;
    // The delegate gets only the cell, so what it needs to know of the edit must be on the line
    // before the call. Both fields report through the same method, and this value tells them
    // apart.
    item->lastEditType = ECRightsMLRightsItemModel::EditAmount;
    item->cellHeight = -1;
    if (delegate)
        delegate->rightsCellDidEndEditApplyAmount(this);
}

// Puts the overlay back before the early returns, so the field is covered again even when there is
// nothing to store.
void ECRightsMerchantsLaunchedRightsCell::textFieldDidEndEditing()
{
    const ECRightsMLRightsItemPtr item = line();
    m_touchView->show();
    if (!item || !item->isSelect || m_filling)
        return;
    // Only the minimum is left to check, as numberChanged has already refused anything above the
    // maximum. With a minimum of 2, a typed "1" was shown but not stored, and becomes 2 here.
    if (m_numField->text().toLongLong() < item->minRightsSkuNum) {
        toast(QStringLiteral("不得小于最小可售后数量"));
        m_numField->setText(QString::number(item->minRightsSkuNum));
        item->setEditRightsSkuNum(item->minRightsSkuNum);
        oldRightsSkuNum = item->minRightsSkuNum;
    }
    item->lastEditType = ECRightsMLRightsItemModel::EditQuantity;
    item->cellHeight = -1;
    if (delegate)
        delegate->rightsCellDidEndEditApplyAmount(this);
}

void ECRightsMerchantsLaunchedRightsCell::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

#include "moc_ECRightsMerchantsLaunchedRightsCell.cpp"
