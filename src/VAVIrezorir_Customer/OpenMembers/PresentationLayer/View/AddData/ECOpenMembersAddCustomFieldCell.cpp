/*
 * Shows one field record as a form row and turns finished typing and taps into callbacks that
 * carry the record and its index path. setFieldModel stores the record and passes it to the base,
 * which leads to dataFill; that measures the record, fills the widgets and picks the visible ones
 * by key type. From then on the input box's visibility decides the route: a shown box reports
 * through sendText, a hidden one leaves the row to sendTap. measure and layoutSubviews share the
 * same margins, so a change to one needs the same change in the other.
 */
#include "ECOpenMembersAddCustomFieldCell.h"

#include "ECEditGateTextField.h"
#include "ECOpenMembersAddDataStyle.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace Style = ECOpenMembersAddDataStyle;

namespace {
constexpr int kOmFieldValueFontSize = 15;
constexpr int kOmFieldMinHeight = 50;
constexpr int kOmFieldLineHeight = 18;
constexpr int kOmFieldIconSize = 30;
// The limit holds for both signs and is itself allowed: 100000000 passes, 100000001 does not.
constexpr double kOmFieldNumberLimit = 100000000;
constexpr const char *kOmFieldBackAction = "ECOpenMembersAddDataController";

// Used both to draw the title and to measure it in titleWidth; with two different fonts the title
// could be cut off.
QFont omFieldTitleFont() { return Style::systemFont(15); }

// These hints steer an on-screen keyboard and do not filter a hardware one, so number fields still
// need numberEditAllowed.
Qt::InputMethodHints omFieldHints(qint64 keyboardType)
{
    switch (keyboardType) {
    case ECOpenMemeberCardFieldsModel::KeyboardNumberPad:
        return Qt::ImhDigitsOnly;
    case ECOpenMemeberCardFieldsModel::KeyboardEmail:
        return Qt::ImhEmailCharactersOnly;
    case ECOpenMemeberCardFieldsModel::KeyboardDecimalPad:
        return Qt::ImhFormattedNumbersOnly;
    default:
        return Qt::ImhNone;
    }
}
} // namespace

ECOpenMembersAddCustomFieldCell::ECOpenMembersAddCustomFieldCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    Style::setBackground(contentView(), Style::hex(Style::kWhiteHex));

    m_separatedLIne = new QWidget(contentView());
    Style::setBackground(m_separatedLIne, Style::hex(Style::kLineHex));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(omFieldTitleFont());
    Style::setTextColor(m_titleLabel, Style::hex(Style::kTitleHex));
    m_redDot = new QLabel(QStringLiteral("*"), contentView());
    m_redDot->setFont(Style::systemFont(15));
    Style::setTextColor(m_redDot, Style::hex(Style::kRedDotHex));
    m_inputView = new ECEditGateTextField(contentView());
    m_inputView->setFrame(false);
    m_inputView->setFont(Style::systemFont(kOmFieldValueFontSize));
    m_inputView->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChangeCharacters(location, length, replacement);
    };
    connect(m_inputView, &ECEditGateTextField::editingEnded, this, [this] { sendText(); });
    // Return ends the typing, as the keyboard's done key does.
    connect(m_inputView, &QLineEdit::returnPressed, m_inputView, [this] { m_inputView->clearFocus(); });
    m_valueLabel = new QLabel(contentView());
    m_valueLabel->setFont(Style::systemFont(kOmFieldValueFontSize));
    m_valueLabel->setWordWrap(true);
    m_valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_arrowIcon = new QLabel(contentView());
    m_arrowIcon->setScaledContents(true);
    m_arrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(Style::kPictureArrow)));
    m_icon = new PZImageView(contentView());
    // Taps on the labels and the thumbnail reach the row.
    for (QWidget *view : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_redDot),
                          static_cast<QWidget *>(m_valueLabel), static_cast<QWidget *>(m_arrowIcon),
                          static_cast<QWidget *>(m_icon)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes last because layoutSubviews dereferences every child made above.
    layoutSubviews();
}

double ECOpenMembersAddCustomFieldCell::titleWidth(const QString &name)
{
    // The extra 5 separates the title from its value: a name 60 wide gives 65.
    return QFontMetrics(omFieldTitleFont()).horizontalAdvance(name) + 5;
}

void ECOpenMembersAddCustomFieldCell::measure(ECOpenMemeberCardFieldsModel &field)
{
    // The width is worked out once and kept in the record, so a record whose name changes needs
    // cellTitleWidth set back to 0 to be measured again.
    if (field.cellTitleWidth == 0)
        field.cellTitleWidth = titleWidth(field.name);
    if (field.keyType == ECOpenMemeberCardFieldsModel::KeyImage) {
        // An image row keeps one height, since its value is an address and not text to wrap.
        field.cellHeight = kOmFieldMinHeight;
        return;
    }
    // The 50 is the left margin of 15 plus the 35 that layoutSubviews keeps free on the right. On
    // a screen 375 wide with a 65 title, the value wraps at 260, the same width the value label
    // gets. The lower bound of 1 covers a title wider than the screen.
    const int width = qMax(1, int(UIView_Extension::screenWidth() - field.cellTitleWidth - 50));
    // Lines count in the design's line height of the 15-point face (18 points): the desktop's
    // CJK face draws taller lines, and one line must stay a 50-point row.
    const QFontMetrics metrics(Style::systemFont(kOmFieldValueFontSize));
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, field.value);
    // Dividing by the font's own line spacing turns the drawn height back into a line count: a
    // height of 44 at a spacing of 22 gives 2. An empty value counts as 0 lines.
    const int lines = field.value.isEmpty() ? 0 : qMax(1, qRound(double(bounds.height()) / qMax(1, metrics.lineSpacing())));
    const int measured = lines * kOmFieldLineHeight;
    // One line measures 18 and stays at the 50 minimum; two lines measure 36 and give 66, three
    // give 84. The added 30 is the 15 above and 15 below the value label.
    field.cellHeight = measured < 20 ? kOmFieldMinHeight : measured + 30;
}

// Works on its arguments alone and is asked before the box changes, so an answer of false leaves
// the current text standing. The checks run from special cases to the general one: a leading
// point, a second point, full decimals, deletion, and last the parsed result of the edit.
bool ECOpenMembersAddCustomFieldCell::numberEditAllowed(const QString &current, qsizetype location,
                                                        qsizetype length, const QString &replacement,
                                                        QString *replaceWith)
{
    const QString dot = QStringLiteral(".");
    // A point typed into an empty box is offered back as "0."; the answer is still false, or the
    // point would be entered a second time.
    if (current.isEmpty() && replacement == dot) {
        if (replaceWith)
            *replaceWith = QStringLiteral("0.");
        return false;
    }
    // This looks at the whole current text, so a lone point is refused even when the replaced
    // range covers the existing one.
    if (current.contains(dot) && replacement == dot)
        return false;
    // Two decimals close the box to any input, wherever it would go; only deleting is taken.
    if (const QStringList split = current.split(dot); !replacement.isEmpty() && split.size() == 2 && split.at(1).size() == 2)
        return false;
    if (replacement.isEmpty())
        return true;
    // The edit is judged where it happens, the typed text replacing the edited range, and read as
    // a double: judged at the end of the text a point typed inside a number would slip past the
    // two-decimal rule, and a 32-bit float reads 100000001 as the limit itself.
    location = qBound<qsizetype>(0, location, current.size());
    // The length is bounded after the location because it depends on it: in a text of 3
    // characters, location 2 and length 5 become length 1.
    length = qBound<qsizetype>(0, length, current.size() - location);
    const QString candidate = current.left(location) + replacement + current.mid(location + length);
    const QStringList parts = candidate.split(dot);
    // A point put into "1234" after the first digit gives "1.234" and is refused; after the second
    // digit it gives "12.34" and passes.
    if (parts.size() > 2 || (parts.size() == 2 && parts.at(1).size() > 2))
        return false; // at most two decimals
    bool ok = false;
    const double value = candidate.toDouble(&ok);
    // A lone minus sign does not parse but must pass, or no negative number could be typed from
    // its start. The failed parse yields 0, which is within the limits below.
    if (!ok && candidate != QStringLiteral("-"))
        return false;
    return value <= kOmFieldNumberLimit && value >= -kOmFieldNumberLimit;
}

void ECOpenMembersAddCustomFieldCell::setIndexPath(const QNIndexPath &indexPath)
{
    // Goes out with every callback, so a reused cell needs its new path before the next tap or
    // edit.
    m_indexPath = indexPath;
    m_separatedLIne->setVisible(indexPath.row != 0);
}

void ECOpenMembersAddCustomFieldCell::setFieldModel(const FieldPtr &field)
{
    // Must be stored before setBaseModel: dataFill compares the incoming model with this pointer
    // and would drop the new record otherwise.
    m_fieldModel = field;
    setBaseModel(field);
}

void ECOpenMembersAddCustomFieldCell::dataFill(const QNBaseModelPtr &model)
{
    // Only the record handed through setFieldModel is a field; anything else is not shown.
    if (!m_fieldModel || model.get() != m_fieldModel.get())
        return;
    // sendTap and sendText address their callback by this name; until a field is set, both return
    // early and do not need it.
    m_backActionVcName = QString::fromLatin1(kOmFieldBackAction);
    configureOpenMemberCustomField(*m_fieldModel);
}

void ECOpenMembersAddCustomFieldCell::configureOpenMemberCustomField(ECOpenMemeberCardFieldsModel &field)
{
    m_titleLabel->setText(field.name);
    // Fills cellTitleWidth and cellHeight in the shared record; the width is read back on the next
    // line for the layout.
    measure(field);
    m_titleWidth = field.cellTitleWidth;

    const bool emptyValue = QNString::isEmpty(field.value);
    m_valueLabel->setText(field.value);
    // The box is filled for every key type, also where it ends up hidden; the visibility check in
    // sendText keeps a hidden box from reporting.
    m_inputView->setText(field.value);
    m_redDot->setVisible(field.required);

    switch (field.keyType) {
    case ECOpenMemeberCardFieldsModel::KeyText:
        m_inputView->setVisible(true);
        m_inputView->setPlaceholderText(field.placeholder);
        m_inputView->setInputMethodHints(omFieldHints(field.keyboardType));
        m_inputView->setEnabled(field.canModify);
        Style::setTextColor(m_inputView, Style::hex(Style::kTitleHex));
        m_icon->setVisible(false);
        m_arrowIcon->setVisible(false);
        m_valueLabel->setVisible(false);
        break;
    case ECOpenMemeberCardFieldsModel::KeyChoice:
    case ECOpenMemeberCardFieldsModel::KeyRegion:
    case ECOpenMemeberCardFieldsModel::KeyDate:
        m_icon->setVisible(false);
        m_arrowIcon->setVisible(true);
        m_inputView->setVisible(false);
        m_valueLabel->setVisible(true);
        // Without a value the label shows the placeholder in the placeholder colour, so the colour
        // tells a hint from a real value.
        m_valueLabel->setText(emptyValue ? field.placeholder : field.value);
        Style::setTextColor(m_valueLabel, Style::hex(emptyValue ? Style::kPlaceholderHex : Style::kTitleHex));
        break;
    case ECOpenMemeberCardFieldsModel::KeyImage:
        m_icon->setVisible(!emptyValue);
        // Thumbnail and label take turns: an empty value hides the thumbnail, loads nothing and
        // shows the placeholder text in its place.
        if (!emptyValue)
            UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_icon, field.value);
        m_arrowIcon->setVisible(true);
        m_inputView->setVisible(false);
        m_valueLabel->setVisible(emptyValue);
        m_valueLabel->setText(field.placeholder);
        Style::setTextColor(m_valueLabel, Style::hex(Style::kPlaceholderHex));
        break;
    default:
        break;
    }
    // A new record can change the title width without resizing the cell, so no resize event would
    // move the value widgets.
    layoutSubviews();
}

bool ECOpenMembersAddCustomFieldCell::shouldChangeCharacters(qsizetype location, qsizetype length,
                                                             const QString &replacement)
{
    // Only fields whose option type is "number" are filtered; other text fields accept every edit.
    if (!m_fieldModel || m_fieldModel->optionType() != QLatin1String("number"))
        return true;
    QString replaceWith;
    if (numberEditAllowed(m_inputView->text(), location, length, replacement, &replaceWith))
        return true;
    // Swaps the whole text for the offered one, then still refuses the original edit, so typing
    // "." into an empty box leaves "0.".
    if (!replaceWith.isEmpty())
        m_inputView->setText(replaceWith);
    return false;
}

void ECOpenMembersAddCustomFieldCell::sendTap()
{
    if (!m_fieldModel)
        return;
    // The variant holds a copy of the record object, so what a receiver assigns to it does not
    // reach the record this cell keeps. The absence of "text" tells a tap from finished typing.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {m_backActionVcName},
        {{QStringLiteral("model"), QVariant::fromValue(*m_fieldModel)},
         {QStringLiteral("indexPath"), QVariant::fromValue(m_indexPath)}});
}

void ECOpenMembersAddCustomFieldCell::sendText()
{
    // isVisible is true only while all ancestors are shown as well, so a row that is hidden
    // together with its form sends no text.
    if (!m_fieldModel || !m_inputView->isVisible())
        return;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {m_backActionVcName},
        {{QStringLiteral("model"), QVariant::fromValue(*m_fieldModel)},
         {QStringLiteral("text"), m_inputView->text()},
         {QStringLiteral("indexPath"), QVariant::fromValue(m_indexPath)}});
}

void ECOpenMembersAddCustomFieldCell::mouseReleaseEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mouseReleaseEvent(event);
    // Inside a table the table's selection reports the tap (its viewport may take the press).
    bool inTable = false;
    // Any table among the ancestors counts, not just the direct parent, since a table's rows sit
    // inside its viewport. Without this test a release arriving here could report the same tap a
    // second time.
    for (QWidget *up = parentWidget(); up && !inTable; up = up->parentWidget())
        inTable = qobject_cast<QNTableView *>(up) != nullptr;
    // A press dragged off the row and released outside does not count as a tap.
    if (!inTable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        handleRowTap();
}

void ECOpenMembersAddCustomFieldCell::handleRowTap()
{
    // While the box is shown the row belongs to typing, even if the field cannot be modified and
    // the box is disabled.
    if (!m_inputView->isVisible())
        sendTap();
}

void ECOpenMembersAddCustomFieldCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutSubviews();
}

void ECOpenMembersAddCustomFieldCell::layoutSubviews()
{
    // The content view may have no size yet when this runs from the constructor, so the cell's own
    // size stands in.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // At least 50, which keeps the value label's height of h - 30 at 20 or more.
    const int h = qMax(kOmFieldMinHeight, contentView()->height() > 0 ? contentView()->height() : height());
    const int titleWidth = int(qMax(0.0, m_titleWidth));
    m_separatedLIne->setGeometry(Style::kMargin, 0, qMax(0, w - 2 * Style::kMargin), 1);
    // Mark, title and input box are centred in the first 50 points, not in the full height, so
    // they stay at the top when a long value makes the row grow.
    m_redDot->setGeometry(5, (kOmFieldMinHeight - 20) / 2, 10, 20);
    m_titleLabel->setGeometry(Style::kMargin, (kOmFieldMinHeight - 21) / 2, titleWidth, 21);
    const int valueLeft = Style::kMargin + titleWidth;
    m_inputView->setGeometry(valueLeft, 5, qMax(0, w - valueLeft - Style::kMargin), kOmFieldMinHeight - 10);
    // In a row of 66 this leaves a height of 36, the two lines of 18 that measure counted.
    m_valueLabel->setGeometry(valueLeft, 15, qMax(0, w - valueLeft - 35), h - 30);
    m_arrowIcon->setGeometry(w - Style::kMargin - 16, (h - 16) / 2, 16, 16);
    // The thumbnail ends at w - 35 and the arrow starts at w - 31, which leaves 4 between them.
    m_icon->setGeometry(w - 35 - kOmFieldIconSize, (h - kOmFieldIconSize) / 2, kOmFieldIconSize, kOmFieldIconSize);
}

#include "moc_ECOpenMembersAddCustomFieldCell.cpp"
