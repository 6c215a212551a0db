/*
 * Shows a field's name beside its wrapping value and works out how tall such a row must be. The
 * height is computed without a cell, from the same font, insets and padding that the constructor
 * and resizeEvent() use. A change to any of these must be made on both sides, or values get cut
 * off or leave a gap.
 */
#include "ECTSCustomMadeCell.h"

#include "ECTSPublicStyle.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>

namespace {
constexpr int kCMCInset = 15;
constexpr int kCMCTitleWidth = 80;
constexpr int kCMCVertical = 12;

QWidget *cmcLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("cellSepLine"));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::hex(ECTSPublicStyle::kLineHex));
    line->setPalette(pal);
    return line;
}
} // namespace

ECTSCustomMadeCell::ECTSCustomMadeCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_cellTitlelabel = new QLabel(content);
    m_cellTitlelabel->setObjectName(QStringLiteral("cellTitlelabel"));
    // Plain text makes any markup in the form's data appear as typed instead of being rendered.
    m_cellTitlelabel->setTextFormat(Qt::PlainText);
    m_cellTitlelabel->setFont(ECTSPublicStyle::systemFont(14));
    ECTSPublicStyle::setTextColor(m_cellTitlelabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainThreeId));
    m_cellDetaillabel = new QLabel(content);
    m_cellDetaillabel->setObjectName(QStringLiteral("cellDetaillabel"));
    m_cellDetaillabel->setTextFormat(Qt::PlainText);
    m_cellDetaillabel->setWordWrap(true);
    m_cellDetaillabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cellDetaillabel->setFont(ECTSPublicStyle::systemFont(14));
    ECTSPublicStyle::setTextColor(m_cellDetaillabel, ECTSPublicStyle::theme("kMain_two"));
    m_cellSepLine = cmcLine(content);
}

void ECTSCustomMadeCell::fill(const QNCommonCellModel &row)
{
    m_cellTitlelabel->setText(row.key());
    m_cellDetaillabel->setText(row.value);
    m_cellSepLine->setVisible(row.showUnderLine);
}

// An empty value counts as one line, so the name still fits. At width 375 the value has 375 - 111
// = 264 to wrap in; the 1e6 leaves its height practically unbounded, and 12 above and below are
// added to the result.
double ECTSCustomMadeCell::heightForRow(const QNCommonCellModel &row, double width)
{
    const QFontMetricsF metrics(ECTSPublicStyle::systemFont(14));
    const double text = row.value.isEmpty()
        ? metrics.height()
        : metrics.boundingRect(QRectF(0, 0, qMax(1.0, width - kDetailInset), 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, row.value).height();
    return qMax(text, metrics.height()) + 2 * kCMCVertical;
}

void ECTSCustomMadeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_cellTitlelabel->setGeometry(kCMCInset, kCMCVertical, kCMCTitleWidth, m_cellTitlelabel->sizeHint().height());
    // The left edge, 15 + 80 + 16 = 111, equals kDetailInset, so the value runs to the right edge.
    // Taking off 2 * 12 undoes the padding that heightForRow() added.
    m_cellDetaillabel->setGeometry(kCMCInset + kCMCTitleWidth + 16, kCMCVertical, qMax(1, w - kDetailInset), qMax(0, h - 2 * kCMCVertical));
    m_cellSepLine->setGeometry(kCMCInset, h - 1, qMax(0, w - 2 * kCMCInset), 1);
}

#include "moc_ECTSCustomMadeCell.cpp"
