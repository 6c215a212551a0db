/*
 * Ties two text fields to one shared form row. dataFill points the cell at a row and shows its
 * texts, and finished edits are written straight back into that same object, so whoever else holds
 * the row sees them without asking the cell. commitEditing does the same for both fields on
 * demand.
 */
#include "ECSettlementAddIDCardInfoCell.h"

#include "ECSettlementStyle.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kAicSide = 15;
constexpr int kAicTitleWidth = 80;
constexpr int kAicRowHeight = 60;

QLineEdit *aicField(QWidget *parent, const QString &name, const QString &placeholder)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setFont(ECSettlementStyle::systemFont(15));
    return field;
}

QLabel *aicTitle(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ECSettlementStyle::systemFont(15));
    ECSettlementStyle::setTextColor(label, ECSettlementStyle::hex(ECSettlementStyle::kIDCardLabelHex));
    return label;
}
} // namespace

ECSettlementAddIDCardInfoCell::ECSettlementAddIDCardInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_nameTitle = aicTitle(contentView(), QStringLiteral("姓名"));
    m_numberTitle = aicTitle(contentView(), QStringLiteral("身份证号"));
    m_inputNameView = aicField(contentView(), QStringLiteral("inputNameView"), QStringLiteral("请输入客户的真实姓名"));
    m_inputIDCardView = aicField(contentView(), QStringLiteral("inputIDCardView"), QStringLiteral("请输入客户的身份号码"));
    m_line = new QWidget(contentView());
    ECSettlementStyle::setBackground(m_line, ECSettlementStyle::hex(ECSettlementStyle::kIDCardLineHex));
    for (QLineEdit *field : {m_inputNameView.data(), m_inputIDCardView.data()}) {
        // Both fields share one handler, so each connection captures its field to tell which text
        // to store.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { textFieldDidEndEditing(field); });
    }
    layoutRows();
}

void ECSettlementAddIDCardInfoCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the model must be an ID-card form row. A null model detaches the
    // cell: the texts stay on screen, but later edits are stored nowhere.
    m_row = model ? std::static_pointer_cast<ECSettlementAddIDCardAdaptCellModel>(model) : nullptr;
    if (!m_row)
        return;
    // A reused cell shows this row's texts, not the last row's.
    m_inputNameView->setText(m_row->name);
    m_inputIDCardView->setText(m_row->IDCardNumber);
}

void ECSettlementAddIDCardInfoCell::textFieldDidEndEditing(QLineEdit *field)
{
    if (!m_row || !field)
        return;
    if (field == m_inputIDCardView)
        m_row->IDCardNumber = field->text();
    else
        m_row->name = field->text();
}

// Writes both fields without asking which one was being edited, since storing an unchanged text
// again has no effect.
void ECSettlementAddIDCardInfoCell::commitEditing()
{
    textFieldDidEndEditing(m_inputNameView);
    textFieldDidEndEditing(m_inputIDCardView);
}

void ECSettlementAddIDCardInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRows();
}

// Two rows of 60 pixels, with the divider on the first pixel line of the second. At a width of 375
// the fields start at 95 and are 265 wide, which leaves 15 on the right. Below 110 the field width
// is held at 0 so that it never turns negative.
void ECSettlementAddIDCardInfoCell::layoutRows()
{
    const int w = contentView()->width();
    const int fieldX = kAicSide + kAicTitleWidth;
    const int fieldW = qMax(0, w - fieldX - kAicSide);
    m_nameTitle->setGeometry(kAicSide, 0, kAicTitleWidth, kAicRowHeight);
    m_inputNameView->setGeometry(fieldX, 0, fieldW, kAicRowHeight);
    m_line->setGeometry(kAicSide, kAicRowHeight, qMax(0, w - 2 * kAicSide), 1);
    m_numberTitle->setGeometry(kAicSide, kAicRowHeight, kAicTitleWidth, kAicRowHeight);
    m_inputIDCardView->setGeometry(fieldX, kAicRowHeight, fieldW, kAicRowHeight);
}

#include "moc_ECSettlementAddIDCardInfoCell.cpp"
