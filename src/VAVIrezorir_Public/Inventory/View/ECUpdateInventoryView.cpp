/*
 * Collects a stock change from the user: a count typed into a field, a direction flag flipped from
 * outside, and a done button that hands both to a callback. An edit passes through the field's
 * validator, which asks acceptsEdit() with the text before and after; once taken, textChanged
 * updates the validator's memory and the done button. The mode button only reports its tap, so the
 * owner must call setIncrease() to change the direction. Both callbacks may be left unset.
 */
#include "ECUpdateInventoryView.h"
#include "QNCaret.h"

#include "ECInventoryStyle.h"
#include "PZThemeManager.h"
#include "QNSVP.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

namespace {
// Judges each edit of the count field on the text it would leave, against the text it had.
class InventoryCountValidator : public QValidator
{
public:
    // Child of the field, so it is deleted along with it. The remembered text starts empty, which
    // matches a field that is still empty when the validator is attached.
    explicit InventoryCountValidator(QLineEdit *field)
        : QValidator(field)
    {
        // The field already holds the edited text while it asks: the text before the edit is
        // the last one it took.
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
    }
    State validate(QString &input, int &) const override
    {
        bool overLimit = false;
        if (ECUpdateInventoryView::acceptsEdit(m_accepted, input, &overLimit))
            return Acceptable;
        if (overLimit)
            QNSVP::showSVPWithType(1, QStringLiteral("最大%1").arg(ECInventoryStyle::kMaxCount), 2, true, nullptr);
        // Invalid rather than Intermediate, because QLineEdit keeps an Intermediate text and only
        // drops a typed or pasted edit that is judged Invalid.
        return Invalid;
    }

private:
    // Text of the last textChanged, which serves as the "before" side of the next edit.
    QString m_accepted;
};
} // namespace

bool ECUpdateInventoryView::acceptsEdit(const QString &before, const QString &after, bool *overLimit)
{
    // Reset first, so a caller reusing its flag never sees the result of an earlier edit.
    if (overLimit)
        *overLimit = false;
    // Unchanged text passes even if the pattern below would refuse it, such as "05" left by a
    // deletion and then judged again.
    if (after == before)
        return true;
    // A pure deletion: `after` is `before` with one range taken out.
    if (after.size() < before.size()) {
        // The common prefix is skipped and the rest of `after` must be the end of `before`. "120"
        // to "10" has prefix 1 and suffix "0", which matches, so it is a deletion. "1234" to "19"
        // has prefix 1 but "9" differs from "4", so it is a replacement and goes on to the number
        // check.
        qsizetype prefix = 0;
        while (prefix < after.size() && after.at(prefix) == before.at(prefix))
            ++prefix;
        const qsizetype suffix = after.size() - prefix;
        if (after.right(suffix) == before.right(suffix))
            return true;
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^[1-9]\\d*$"));
    if (!wholeNumber.match(after).hasMatch())
        return false;
    bool ok = false;
    const qint64 value = after.toLongLong(&ok);
    // The pattern has already limited the text to digits, so a failed conversion can only mean a
    // number too big for 64 bits, and it counts as over the limit too.
    if (!ok || value > ECInventoryStyle::kMaxCount) {
        if (overLimit)
            *overLimit = true;
        return false;
    }
    return true;
}

ECUpdateInventoryView::ECUpdateInventoryView(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(190);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    m_tipLabel = new QLabel(this);
    layout->addWidget(m_tipLabel);
    auto *row = new QHBoxLayout;
    m_increaseReduceBtn = new QPushButton(this);
    m_increaseReduceBtn->setFixedSize(70, 36);
    row->addWidget(m_increaseReduceBtn);
    m_textTF = new QLineEdit(this);
    m_textTF->setFrame(false);
    m_textTF->setFixedHeight(36);
    row->addWidget(m_textTF, 1);
    layout->addLayout(row);
    m_lineView = new QWidget(this);
    m_lineView->setFixedHeight(1);
    // A plain child widget paints no background by default; without this the palette colour of the
    // line would not show.
    m_lineView->setAutoFillBackground(true);
    QPalette line = m_lineView->palette();
    line.setColor(QPalette::Window, ECInventoryStyle::lineColor());
    m_lineView->setPalette(line);
    layout->addWidget(m_lineView);
    layout->addSpacing(16);
    m_doneBtn = new QPushButton(QStringLiteral("确定"), this);
    m_doneBtn->setFixedHeight(40);
    m_doneBtn->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border-radius:20px;}")
                                 .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    // updateDoneButton() casts the button's effect to this type without a check, so it has to be
    // in place before the first call and must not be replaced by another kind.
    m_doneBtn->setGraphicsEffect(new QGraphicsOpacityEffect(m_doneBtn));
    layout->addWidget(m_doneBtn);

    m_textTF->setValidator(new InventoryCountValidator(m_textTF));
    QPalette field = m_textTF->palette();
    field.setColor(QPalette::PlaceholderText, ECInventoryStyle::placeholderColor());
    m_textTF->setPalette(field);
    QNCaret::setColor(m_textTF, ECInventoryStyle::cursorColor());
    QFont font = m_textTF->font();
    font.setPixelSize(18);
    m_textTF->setFont(font);
    connect(m_textTF, &QLineEdit::textChanged, this, [this] { textDidChange(); });
    connect(m_doneBtn, &QPushButton::clicked, this, [this] { onClickDoneBtnAction(); });
    connect(m_increaseReduceBtn, &QPushButton::clicked, this, [this] {
        if (onClickIncreaseReduceBtnBlock)
            onClickIncreaseReduceBtnBlock();
    });
    createUI();
    setIncrease(false);
    updateDoneButton();
}

void ECUpdateInventoryView::createUI()
{
    m_textTF->setPlaceholderText(QStringLiteral(" 请输入数量"));
    m_tipLabel->setText(QStringLiteral("当前库存数为%1，仅可输入整数").arg(m_inventoryCount));
}

void ECUpdateInventoryView::setInventoryCount(qint64 count)
{
    m_inventoryCount = count;
    createUI();
}

void ECUpdateInventoryView::setIncrease(bool increase)
{
    m_increase = increase;
    m_increaseReduceBtn->setText(increase ? QStringLiteral("增加") : QStringLiteral("减少"));
}

void ECUpdateInventoryView::setBecomeFirstResponder(bool focus)
{
    if (focus)
        m_textTF->setFocus(Qt::OtherFocusReason);
    else
        m_textTF->clearFocus();
}

void ECUpdateInventoryView::setClearsContextAfterShow(bool clear)
{
    if (clear)
        m_textTF->clear();
    // Called explicitly because clearing an already empty field emits no textChanged, and nothing
    // is emitted when the text is kept.
    updateDoneButton();
}

void ECUpdateInventoryView::textDidChange()
{
    qDebug().noquote() << QStringLiteral("text: %1").arg(m_textTF->text());
    m_textTF->setPlaceholderText(QStringLiteral(" 请输入数量"));
    updateDoneButton();
}

bool ECUpdateInventoryView::isDoneEnabled() const { return m_doneBtn->isEnabled(); }

void ECUpdateInventoryView::updateDoneButton()
{
    const bool enabled = !m_textTF->text().isEmpty();
    m_doneBtn->setEnabled(enabled);
    static_cast<QGraphicsOpacityEffect *>(m_doneBtn->graphicsEffect())->setOpacity(enabled ? 1.0 : ECInventoryStyle::kDisabledAlpha);
}

void ECUpdateInventoryView::onClickDoneBtnAction()
{
    // The direction travels in the flag, not in the sign of the count. The conversion ignores
    // leading zeros, so "05" is reported as 5.
    if (onClickDoneBlock)
        onClickDoneBlock(m_increase, m_textTF->text().toLongLong());
}

#include "moc_ECUpdateInventoryView.cpp"
