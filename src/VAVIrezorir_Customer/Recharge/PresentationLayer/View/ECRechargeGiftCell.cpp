#include "ECRechargeGiftCell.h"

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
    return qMax(1, int(QNScreen::mainScreenWidth()) - 2 * RCStyle::kSide);
}

// Lines as the label wraps them, each one line-height plus the spacing between lines.
int rcGiftTextHeight(const QString &text)
{
    const QFontMetrics metrics(RCStyle::systemFont(13));
    const QRect bounds = metrics.boundingRect(QRect(0, 0, rcGiftTextWidth(), 100000), Qt::TextWordWrap, text);
    const int lines = qMax(1, int(std::ceil(double(bounds.height()) / metrics.lineSpacing())));
    return lines * metrics.lineSpacing() + (lines - 1) * kRcGiftLineSpacing;
}
} // namespace

ECRechargeGiftCell::ECRechargeGiftCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    RCStyle::paint(this, RCStyle::theme(RCStyle::kPageId));
    RCStyle::paint(contentView(), RCStyle::theme(RCStyle::kPageId));
    m_cellContentLabel = new QLabel(contentView());
    m_cellContentLabel->setTextFormat(Qt::PlainText);
    m_cellContentLabel->setWordWrap(true);
    m_cellContentLabel->setFont(RCStyle::systemFont(13));
    m_cellContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    m_cellContentLabel->setText(content);
}

double ECRechargeGiftCell::heightForContent(const QString &content)
{
    return rcGiftTextHeight(content) + 2 * kRcGiftVertical;
}

void ECRechargeGiftCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    contentView()->setGeometry(rect());
    m_cellContentLabel->setGeometry(RCStyle::kSide, kRcGiftVertical, rcGiftTextWidth(),
                                    qMax(0, height() - 2 * kRcGiftVertical));
}

#include "moc_ECRechargeGiftCell.cpp"
