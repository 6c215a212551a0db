/*
 * Draws one payment method as an icon beside its text, over a thin bottom line. Two text areas
 * share the same place: one with a title above a description, one with a single centred title.
 * dataFill() shows one of them for each row, while resizeEvent() lays out both, so a reused cell
 * can switch between them without a new layout.
 */
#include "ECSettlementPayMethodCell.h"

#include "ECSettlementPayMethodCellAdaptModel.h"
#include "ECSettlementPaymentStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QResizeEvent>

namespace {
// The label belongs to the given parent, which also makes its geometry relative to that area and
// hides it along with the area.
QLabel *ecPayMethodLabel(QWidget *parent, int size, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // method names come from the server
    label->setFont(ECSettlementPaymentStyle::systemFont(size));
    ECSettlementPaymentStyle::setTextColor(label, ECSettlementPaymentStyle::hex(colour));
    return label;
}
} // namespace

ECSettlementPayMethodCell::ECSettlementPayMethodCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The row draws its own bottom line; the table draws none.
    setShowsSeparator(false);
    m_iconView = new PZImageView(contentView());
    m_bgView1 = new QWidget(contentView());
    m_topTitleLabel = ecPayMethodLabel(m_bgView1, ECSettlementPaymentStyle::kTitleFont, ECSettlementPaymentStyle::kTitleHex);
    m_bottomTitleLabel =
        ecPayMethodLabel(m_bgView1, ECSettlementPaymentStyle::kSubTitleFont, ECSettlementPaymentStyle::kSubTitleHex);
    m_bgView2 = new QWidget(contentView());
    m_centerTitleLabel =
        ecPayMethodLabel(m_bgView2, ECSettlementPaymentStyle::kTitleFont, ECSettlementPaymentStyle::kTitleHex);
    m_separatedLine = new QWidget(contentView());
    ECSettlementPaymentStyle::setBackground(m_separatedLine, ECSettlementPaymentStyle::hex(ECSettlementPaymentStyle::kLineHex));
    // Starts in the two-line form, so the areas do not overlap before the first dataFill().
    m_bgView2->hide();
}

void ECSettlementPayMethodCell::setHideSeparatedLine(bool hide)
{
    // Kept apart from dataFill(), so filling the cell with another row does not change the line;
    // whoever reuses the cell sets it again.
    m_hideSeparatedLine = hide;
    m_separatedLine->setVisible(!hide);
}

void ECSettlementPayMethodCell::dataFill(const QNBaseModelPtr &model)
{
    // The sheet hands this cell its own row models only.
    const auto row = std::static_pointer_cast<ECSettlementPayMethodCellAdaptModel>(model);
    // Without a model the cell keeps what it showed before.
    if (!row)
        return;
    UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(m_iconView, row->icon);
    // A description of blanks only, such as "  ", counts as none and gives the centred title.
    const bool twoLines = !row->subTitle.trimmed().isEmpty();
    m_bgView1->setVisible(twoLines);
    m_bgView2->setVisible(!twoLines);
    if (twoLines) {
        m_topTitleLabel->setText(row->mainTitle);
        m_bottomTitleLabel->setText(row->subTitle);
        // The hidden area is emptied too, so a reused cell holds no text from its earlier row.
        m_centerTitleLabel->clear();
    } else {
        m_centerTitleLabel->setText(row->mainTitle);
        m_topTitleLabel->clear();
        m_bottomTitleLabel->clear();
    }
}

void ECSettlementPayMethodCell::resizeEvent(QResizeEvent *event)
{
    // The base class handles the new size first; the content view is measured after that.
    QNBaseTableViewCell::resizeEvent(event);
    using namespace ECSettlementPaymentStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_iconView->setGeometry(kSideMargin, (h - kIconSize) / 2, kIconSize, kIconSize);
    const int left = kSideMargin + kIconSize + 12;
    // Kept at zero or more, as a very narrow row would otherwise give a negative width.
    const int textWidth = qMax(0, w - left - kSideMargin);
    m_bgView1->setGeometry(left, 0, textWidth, h);
    // Both lines are placed around the middle with 4 pixels between them: at h = 60 the title
    // covers 6 to 28 and the description 32 to 52.
    m_topTitleLabel->setGeometry(0, h / 2 - 24, textWidth, 22);
    m_bottomTitleLabel->setGeometry(0, h / 2 + 2, textWidth, 20);
    m_bgView2->setGeometry(left, 0, textWidth, h);
    m_centerTitleLabel->setGeometry(0, 0, textWidth, h);
    // One pixel high on the last row of pixels, inset on the left only and running to the right
    // edge.
    m_separatedLine->setGeometry(kSideMargin, h - 1, qMax(0, w - kSideMargin), 1);
}

#include "moc_ECSettlementPayMethodCell.cpp"
