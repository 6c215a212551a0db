/*
 * Draws a title with a right-aligned detail and reports nothing itself. A QLineEdit serves as the
 * label because it switches between content and placeholder, each in its own colour, without
 * further code. Focus and mouse input are turned off on it so that it behaves like plain text and
 * touches reach the row.
 */
#include "ECSettlementPersonnelInfoCell.h"

#include "ECSettlementBaseSubModel.h"
#include "ECSettlementDeductionStyle.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kPersonnelCellSide = 15;
constexpr int kPersonnelCellTitleWidth = 90;
} // namespace

ECSettlementPersonnelInfoCell::ECSettlementPersonnelInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeductionStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("personnelInfoTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_detailField = new QLineEdit(contentView());
    m_detailField->setObjectName(QStringLiteral("personnelInfoDetail"));
    m_detailField->setReadOnly(true);
    m_detailField->setFrame(false);
    m_detailField->setFocusPolicy(Qt::NoFocus);
    m_detailField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_detailField->setFont(S::systemFont(14));
    // The row takes the touch and opens what the module offers.
    m_detailField->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = m_detailField->palette();
    // A transparent base lets the cell's background show through the field.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, S::hex(S::kNameText));
    pal.setColor(QPalette::PlaceholderText, S::hex(S::kFieldPlaceholder));
    m_detailField->setPalette(pal);
}

void ECSettlementPersonnelInfoCell::dataFill(const QNBaseModelPtr &model)
{
    // Only fields of the base row are read, so rows of other settlement modules can use this cell
    // as long as their model derives from ECSettlementBaseSubModel.
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    if (!row)
        return;
    m_titleLabel->setText(row->title);
    m_detailField->setPlaceholderText(row->placeholder);
    m_detailField->setText(row->content);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail; moving
    // it to 0 shows the beginning.
    m_detailField->setCursorPosition(0);
    placeViews();
}

void ECSettlementPersonnelInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementPersonnelInfoCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(kPersonnelCellSide, 0, kPersonnelCellTitleWidth, h);
    const int x = kPersonnelCellSide + kPersonnelCellTitleWidth;
    // At width 375 the field starts at 105 and is 255 wide, ending 15 before the edge.
    m_detailField->setGeometry(x, 0, qMax(0, w - kPersonnelCellSide - x), h);
}

#include "moc_ECSettlementPersonnelInfoCell.cpp"
