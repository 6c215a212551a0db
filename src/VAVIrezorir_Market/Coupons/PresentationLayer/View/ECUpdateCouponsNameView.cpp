/*
 * Builds the name row and two amount rows and guards what is typed into them. The amounts accept
 * or refuse an edit as a whole, while the name takes the part of an insertion that fits. The name
 * is checked a second time by nameTextDidChange, after an edit and after an input method's
 * composition ends; m_composing, kept by eventFilter, holds that check back in between. The
 * getters read the fields, not paramsModel.
 */
#include "ECUpdateCouponsNameView.h"

#include "ECEditGateTextField.h"
#include "ECUpdateCouponsInputRule.h"
#include "ECUpdateCouponsStyle.h"
#include "NSString_QNExtension.h"
#include "QNString.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A width of 0 leaves the label at its natural size, as the unit labels use it.
QLabel *ucfCouponNameLabel(const QString &text, QWidget *parent, int width = 0)
{
    auto *label = new QLabel(text, parent);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// A filtered amount field: the edit is judged on the text it would leave.
void ucfCouponGateAmount(ECEditGateTextField *field, ECUpdateCouponsInputRule::Field kind)
{
    // The field holds this lambda, so the captured pointer does not outlive it.
    field->shouldChange = [field, kind](qsizetype location, qsizetype length, const QString &replacement) {
        return ECUpdateCouponsInputRule::acceptsChange(kind, field->text(), location, length, replacement);
    };
}
} // namespace

ECUpdateCouponsNameView::ECUpdateCouponsNameView(QWidget *parent) : QNBaseXIbMoldView(parent)
{
    // The section's layout: a row per field, the amounts with their unit, a line under the name.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ECUpdateCouponsStyle::kMargin, 0, ECUpdateCouponsStyle::kMargin, 0);
    column->setSpacing(0);
    const auto row = [this, column](const QString &caption, ECEditGateTextField *field, const QString &unit) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        QLabel *title = ucfCouponNameLabel(caption, this, ECUpdateCouponsStyle::kLabelWidth);
        labelArray.append(title);
        line->addWidget(title);
        field->setFrame(false);
        field->setFixedHeight(ECUpdateCouponsStyle::kRowHeight);
        line->addWidget(field, 1);
        // The name row passes an empty unit and gets no label after its field.
        if (!unit.isEmpty()) {
            QLabel *unitLabel = ucfCouponNameLabel(unit, this);
            labelArray.append(unitLabel);
            line->addWidget(unitLabel);
        }
        column->addLayout(line);
    };
    m_nameTF = new ECEditGateTextField(this);
    m_nameTF->setObjectName(QStringLiteral("nameTF"));
    m_fullTF = new ECEditGateTextField(this);
    m_fullTF->setObjectName(QStringLiteral("fullTF"));
    m_reduceTF = new ECEditGateTextField(this);
    m_reduceTF->setObjectName(QStringLiteral("reduceTF"));
    row(QStringLiteral("优惠券名称"), m_nameTF, QString());
    m_lineView = new QWidget(this);
    m_lineView->setFixedHeight(1);
    m_lineView->setAutoFillBackground(true);
    column->addWidget(m_lineView);
    row(QStringLiteral("使用门槛  满"), m_fullTF, QStringLiteral("元可用"));
    row(QStringLiteral("优惠金额  减"), m_reduceTF, QStringLiteral("元"));

    ucfCouponGateAmount(m_fullTF, ECUpdateCouponsInputRule::Field::Threshold);
    ucfCouponGateAmount(m_reduceTF, ECUpdateCouponsInputRule::Field::Amount);
    m_fullTF->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_reduceTF->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The name takes what fits of an insertion, where it was made: the cut never drops text
    // typed before and never splits a character.
    ECEditGateTextField *nameField = m_nameTF;
    m_nameTF->shouldChange = [nameField](qsizetype location, qsizetype length, const QString &replacement) {
        // A pure deletion cannot make the name longer, so the field applies it itself.
        if (replacement.isEmpty())
            return true;
        const QString before = nameField->text();
        qsizetype caret = 0;
        const QString after = ECUpdateCouponsInputRule::nameAfterChange(before, location, length, replacement, &caret);
        // The left side is how much of the insertion was kept. Replacing 2 of 10 units with 5 that
        // all fit gives 13, and 13 - 10 + 2 is 5; if only 2 fit, the text stays at 10 units and
        // the result is 2, so the edit was cut.
        if (after.size() - before.size() + length == replacement.size())
            return true; // it all fits: the field applies the edit itself
        if (after != before) {
            // The shortened edit is written here and false keeps the field from applying the full
            // one on top. setText moves the cursor to the end, so the caret is put back behind the
            // inserted part. When nothing fits, the field is left as it was.
            nameField->setText(after);
            nameField->setCursorPosition(int(caret));
        }
        return false;
    };
    m_nameTF->installEventFilter(this);
    // textEdited is sent for the user's edits and not for setText, so the setText calls in this
    // class do not lead back into nameTextDidChange.
    connect(m_nameTF, &QLineEdit::textEdited, this, [this] { nameTextDidChange(); });

    // What the interface file sets: line and cursor colours.
    QPalette linePalette = m_lineView->palette();
    linePalette.setColor(QPalette::Window, ECUpdateCouponsStyle::line());
    m_lineView->setPalette(linePalette);
}

// Empties the three fields, so a record has to be filled in after this has run.
void ECUpdateCouponsNameView::loadData()
{
    applyPlaceholders();
    m_nameTF->clear();
    m_fullTF->clear();
    m_reduceTF->clear();
    applyLook();
}

void ECUpdateCouponsNameView::applyPlaceholders()
{
    ECUpdateCouponsStyle::setPlaceholder(m_nameTF, QStringLiteral("输入券名称"));
    ECUpdateCouponsStyle::setPlaceholder(m_fullTF, QStringLiteral("输入金额"));
    ECUpdateCouponsStyle::setPlaceholder(m_reduceTF, QStringLiteral("输入金额"));
}

bool ECUpdateCouponsNameView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nameTF && event->type() == QEvent::InputMethod) {
        // The filter runs before the field handles the event, so the field's text does not yet
        // hold what this event commits. A preedit string that goes from filled to empty marks the
        // end of a composition.
        const bool wasComposing = m_composing;
        m_composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        // The composition's end is a change of its own: judge the committed text once it is in.
        if (wasComposing && !m_composing)
            QMetaObject::invokeMethod(this, [this] { nameTextDidChange(); }, Qt::QueuedConnection);
    }
    return QNBaseXIbMoldView::eventFilter(watched, event);
}

void ECUpdateCouponsNameView::nameTextDidChange()
{
    // Cutting now would replace the text under an open composition; the queued call from
    // eventFilter makes up for the check.
    if (m_composing)
        return;
    const QString text = m_nameTF->text();
    if (text.size() > ECUpdateCouponsInputRule::kNameMaxLength) {
        // setText sends the cursor to the end, so its place is kept and limited to the new length:
        // a caret at 23 in a text cut to 20 units ends at 20.
        const int caret = m_nameTF->cursorPosition();
        m_nameTF->setText(text.left(ECUpdateCouponsInputRule::cutAt(text, ECUpdateCouponsInputRule::kNameMaxLength)));
        m_nameTF->setCursorPosition(qMin(caret, int(m_nameTF->text().size())));
    }
    if (m_nameTF->text().isEmpty())
        applyPlaceholders();
}

void ECUpdateCouponsNameView::setEditCoupons(bool editCoupons)
{
    m_editCoupons = editCoupons;
    applyLook();
}

void ECUpdateCouponsNameView::applyLook()
{
    using namespace ECUpdateCouponsStyle;
    // Outside edit mode the name takes the editable colour and the amounts the bright one; in edit
    // mode all three share the locked grey.
    ECUpdateCouponsStyle::setTextColor(m_nameTF, m_editCoupons ? lockedText() : editableText());
    ECUpdateCouponsStyle::setTextColor(m_fullTF, m_editCoupons ? lockedText() : brightText());
    ECUpdateCouponsStyle::setTextColor(m_reduceTF, m_editCoupons ? lockedText() : brightText());
    for (ECEditGateTextField *field : {m_nameTF.data(), m_fullTF.data(), m_reduceTF.data()})
        field->setEnabled(!m_editCoupons);
    for (QLabel *label : std::as_const(labelArray))
        ECUpdateCouponsStyle::setTextColor(label, m_editCoupons ? lockedText() : editableText());
}

void ECUpdateCouponsNameView::setNameTFBecomeFirstResponder(bool become)
{
    // False does nothing: a focus the field already has stays there.
    if (become)
        m_nameTF->setFocus(Qt::OtherFocusReason);
}

QString ECUpdateCouponsNameView::name() const
{
    return NSString_QNExtension::trimBothEndsSpaceAndNewline(m_nameTF->text());
}

namespace {
// A blank field gives no value, so a caller can tell a missing amount from 0.
std::optional<QNDecimalNumber> ucfCouponAmountOf(const QLineEdit *field)
{
    const QString text = NSString_QNExtension::trimBothEndsSpaceAndNewline(field->text());
    if (text.isEmpty())
        return std::nullopt;
    // "12." is the number 12 while being typed.
    return QNDecimalNumber::fromString(text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text);
}
} // namespace

std::optional<QNDecimalNumber> ECUpdateCouponsNameView::cashTicketCondition() const { return ucfCouponAmountOf(m_fullTF); }

std::optional<QNDecimalNumber> ECUpdateCouponsNameView::cashTicketAmt() const { return ucfCouponAmountOf(m_reduceTF); }

void ECUpdateCouponsNameView::dataFill(const ECCouponsManagePageListModel &record)
{
    paramsModel = record;
    // Passes an amount through QNDecimalNumber, so an empty one, or one that cannot be read as a
    // number, leaves its field blank instead of showing the raw text.
    const auto plain = [](const QString &amount) {
        if (QNString::isEmpty(amount))
            return QString();
        const std::optional<QNDecimalNumber> number = QNDecimalNumber::fromString(amount);
        return number ? number->toString() : QString();
    };
    m_nameTF->setText(QNString::stringChange(record.name));
    m_fullTF->setText(plain(record.cashTicketCondition));
    m_reduceTF->setText(plain(record.cashTicketAmt));
}

#include "moc_ECUpdateCouponsNameView.cpp"
