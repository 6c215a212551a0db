/*
 * Shows two number fields with a dash between them and filters key presses before the fields see
 * them. The cell is the event filter of both fields: a printable key goes to judge with the
 * field's text and selection, and the verdict lets it through or swallows it, in some cases after
 * replacing the text. setLimited chooses which of judge's rules apply. Texts come in from the
 * model when the row is filled and go out through the callback when editing ends; the model itself
 * is not written here.
 */
#include "ECCustomerFiliterInputCell.h"

#include "ECCustomerFiliterStyle.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace CFS = ECCustomerFiliterStyle;

namespace {
// The largest value a field keeps, in hundredths: 99999999.99.
constexpr double kCustomerFiliterInputMaxCents = 10000000000.0;

QLineEdit *customerFiliterInputField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setFont(CFS::systemFont(13));
    field->setAlignment(Qt::AlignCenter);
    // The hint only steers an on-screen keyboard; which typed characters get in is decided in
    // eventFilter.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 15px; }")
                             .arg(CFS::theme(CFS::kAssistSexId).name()));
    return field;
}
} // namespace

ECCustomerFiliterInputCell::ECCustomerFiliterInputCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    CFS::setBackground(contentView(), CFS::white());
    m_startTF = customerFiliterInputField(contentView());
    m_endTF = customerFiliterInputField(contentView());
    m_dash = new QWidget(contentView());
    CFS::setBackground(m_dash, CFS::theme(CFS::kMainThreeId));
    for (QLineEdit *field : {m_startTF, m_endTF}) {
        field->installEventFilter(this);
        // editingFinished comes on Return or Enter as well as on loss of focus, so the callback
        // can run again with texts that have not changed.
        connect(field, &QLineEdit::editingFinished, this, [this] {
            if (textFieldDidEndEditingBlock)
                textFieldDidEndEditingBlock(m_startTF->text(), m_endTF->text());
        });
    }
}

ECCustomerFiliterInputCell::Judgement ECCustomerFiliterInputCell::judge(const QString &current, qsizetype position, qsizetype removed,
                                                                        const QString &inserted, qint64 limited)
{
    // The number pad offers digits only; the decimal pad adds the point.
    for (const QChar c : inserted) {
        if (!c.isDigit() && !(limited > 0 && c == QLatin1Char('.')))
            return {false, {}};
    }
    // Whole-number fields are done here: the range and decimal checks below apply only when
    // decimals are allowed.
    if (limited <= 0)
        return {};
    QString trimmed = current;
    trimmed.remove(QLatin1Char(' '));
    if (inserted == QLatin1String(".") && trimmed.isEmpty())
        return {false, QStringLiteral("")};
    if (inserted.contains(QLatin1Char('.')) && current.contains(QLatin1Char('.')))
        return {false, {}};
    bool ok = false;
    // The range is tested on the text before the insertion. From 10000000 a typed 5 still gives
    // 100000005; the next key finds that value too large, is swallowed, and the field becomes
    // 99999999.99. An empty text does not convert, so ok is false and both tests are skipped.
    const double value = current.toDouble(&ok);
    if (ok && value < 0)
        return {false, QStringLiteral("0")};
    if (ok && value * 100 > kCustomerFiliterInputMaxCents)
        return {false, QStringLiteral("99999999.99")};
    QString next = current;
    // The decimals are counted on the text as it would become, so the place of the change matters.
    // With limited 2 and "12.34", a 5 at the end would give "12.345" and is refused, while a 5 at
    // the front gives "512.34" and passes.
    next.replace(position, removed, inserted);
    const qsizetype dot = next.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && next.size() - dot - 1 > limited)
        return {false, {}};
    return {};
}

void ECCustomerFiliterInputCell::setBaseModel(const ECCustomerFiliterConditionPtr &model)
{
    m_model = model;
    // A null model is stored, but the fields keep the texts they had.
    if (!model)
        return;
    m_startTF->setPlaceholderText(model->leftPlaceholder);
    m_endTF->setPlaceholderText(model->rightPlaceholder);
    // setText sends no key event and does not emit editingFinished, so filling a row neither
    // passes through judge nor runs the callback.
    m_startTF->setText(model->leftText);
    m_endTF->setText(model->rightText);
}

void ECCustomerFiliterInputCell::setLimited(qint64 limited)
{
    m_limited = limited;
    const Qt::InputMethodHints hints = limited > 0 ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly;
    m_startTF->setInputMethodHints(hints);
    m_endTF->setInputMethodHints(hints);
}

bool ECCustomerFiliterInputCell::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Backspace, Enter and the arrow keys carry a control character or no text at all, so they
        // skip the check and reach the field.
        if (!typed.isEmpty() && typed.at(0).isPrint()) {
            // Typing replaces a selection, so the change starts at the selection and removes its
            // length; without one it is a plain insertion at the cursor.
            const qsizetype start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
            const qsizetype removed = field->hasSelectedText() ? field->selectedText().size() : 0;
            const Judgement judgement = judge(field->text(), start, removed, typed, m_limited);
            // The test is for null, not for empty, so that an empty replacement can still count as
            // one. Verdicts with a replacement also refuse the key, so it is not added to the new
            // text.
            if (!judgement.replaceWith.isNull())
                field->setText(judgement.replaceWith);
            if (!judgement.accept)
                return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECCustomerFiliterInputCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Until the content view has a width of its own, the cell's width stands in for it.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // The 30 pixels between the fields are 8 of gap, 14 of dash and 8 of gap.
    const int field = qMax(0, (w - 2 * CFS::kChipSpacing - 30) / 2);
    const int y = (height() - CFS::kChipHeight) / 2;
    m_startTF->setGeometry(CFS::kChipSpacing, y, field, CFS::kChipHeight);
    m_dash->setGeometry(CFS::kChipSpacing + field + 8, height() / 2, 14, 1);
    m_endTF->setGeometry(w - CFS::kChipSpacing - field, y, field, CFS::kChipHeight);
}

#include "moc_ECCustomerFiliterInputCell.cpp"
