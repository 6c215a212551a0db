/*
 * Shows one wrapped text per row and works out the height such a row needs before any cell exists.
 * Cell and measurement use the same label factory, escaping, text width and vertical margin; a
 * change to one of these on one side only would cut off the text or leave a gap.
 */
#include "ECRechargeGiftCell.h"

#include "QNMarkup.h"
#include "QNMarkupLabel.h"

#include "ECRechargeStyle.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

namespace RCStyle = ECRechargeStyle;

namespace {
constexpr int kRcGiftLineSpacing = 4;
constexpr int kRcGiftVertical = 6;

int rcGiftTextWidth()
{
    // Taken from the screen and not from the cell, because heightForContent() has no cell to ask.
    // The lower bound keeps the width positive on a very narrow screen.
    return qMax(1, int(QNScreen::mainScreenWidth()) - 2 * RCStyle::kSide);
}

// The activity's words drawn as written (no server text is read as markup), 4 points between
// the wrapped lines.
QNMarkupLabel *rcGiftLabel(QWidget *parent)
{
    auto *label = new QNMarkupLabel(parent);
    label->setWordWrap(true);
    label->setLineSpacing(kRcGiftLineSpacing);
    label->setFont(RCStyle::systemFont(13));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The shared measuring label: rows are measured without making a cell.
QNMarkupLabel *rcGiftMeasure()
{
    // Made at the first measurement and kept for the life of the program; it has no parent, and
    // each measurement overwrites its text.
    static QNMarkupLabel *label = rcGiftLabel(nullptr);
    return label;
}
} // namespace

ECRechargeGiftCell::ECRechargeGiftCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    RCStyle::paint(this, RCStyle::theme(RCStyle::kPageId));
    RCStyle::paint(contentView(), RCStyle::theme(RCStyle::kPageId));
    m_cellContentLabel = rcGiftLabel(contentView());
    RCStyle::setTextColor(m_cellContentLabel, RCStyle::hex(RCStyle::kTextHex));
    RCStyle::paint(m_cellContentLabel, RCStyle::theme(RCStyle::kPageId));
}

ECRechargeGiftCell *ECRechargeGiftCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRechargeGiftCell>(tableView);
}

void ECRechargeGiftCell::setContent(const QString &content)
{
    m_content = content;
    m_cellContentLabel->setText(QNMarkup::escaped(content));
}

double ECRechargeGiftCell::heightForContent(const QString &content)
{
    QNMarkupLabel *label = rcGiftMeasure();
    label->setText(QNMarkup::escaped(content));
    // A text 40 high gives a row of 52; resizeEvent() takes the same 12 off again and leaves the
    // label its 40.
    return label->heightForWidth(rcGiftTextWidth()) + 2 * kRcGiftVertical;
}

void ECRechargeGiftCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    contentView()->setGeometry(rect());
    m_cellContentLabel->setGeometry(RCStyle::kSide, kRcGiftVertical, rcGiftTextWidth(),
                                    qMax(0, height() - 2 * kRcGiftVertical));
}

#include "moc_ECRechargeGiftCell.cpp"
