/*
 * Draws a wrapping title with an optional check mark at the right, and tells a table how high such
 * a row must be. heightForTitle() is static, so a height can be had before a row exists. It
 * measures with the same font and width limits that resizeEvent() gives the label; change them
 * together, or long titles get cut or leave a gap.
 */
#include "ECOrderLogisticsCheckCell.h"

#include "ECOrderLogisticsRow.h"
#include "ECOrderLogisticsStyle.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace ECOrderLogisticsInternal {

ECOrderLogisticsCheckCell::ECOrderLogisticsCheckCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECOrderLogisticsStyle;
    m_cellTitleLabel = new QLabel(contentView());
    m_cellTitleLabel->setFont(rowFont(kCheckFontSize));
    m_cellTitleLabel->setWordWrap(true);
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    ECOrderLogisticsRow::setTextColor(m_cellTitleLabel, theme(kMainText));
    m_cellCheckButton = new QPushButton(contentView());
    m_cellCheckButton->setFlat(true);
    m_cellCheckButton->setFocusPolicy(Qt::NoFocus);
    // The row takes the tap, the mark only shows the choice.
    m_cellCheckButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellCheckButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_selected")))));
    m_cellCheckButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_cellCheckButton->hide();
    setShowsSeparator(false);
}

double ECOrderLogisticsCheckCell::heightForTitle(double width, const QString &title)
{
    using namespace ECOrderLogisticsStyle;
    // The smaller of two limits counts: the screen's width less the inset, and the row's width
    // less the mark and its margins.
    const int wrap = qMax(0, qMin(int(QNScreen::mainScreenWidth()) - kCheckTitleWrapInset,
                                  int(width) - (kRowInset + kCheckGap + kCheckSize + kRowInset)));
    // Nothing to measure, or no room to wrap in: the row keeps its minimum height.
    if (title.isEmpty() || wrap <= 0)
        return kCheckRowHeight;
    const QFontMetrics metrics(rowFont(kCheckFontSize));
    // The height of 10000 is just a roomy bound, so that only the width limits the text.
    const int textHeight = metrics.boundingRect(QRect(0, 0, wrap, 10000), Qt::TextWordWrap, title).height();
    return qMax<double>(kCheckRowHeight, textHeight + 2 * kRowInset);
}

void ECOrderLogisticsCheckCell::setIsCheck(bool check)
{
    m_isCheck = check;
    m_cellCheckButton->setVisible(check);
}

void ECOrderLogisticsCheckCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    using namespace ECOrderLogisticsStyle;
    // The same limits as in heightForTitle(), here with the row's real width.
    const int wrap = qMax(0, int(QNScreen::mainScreenWidth()) - kCheckTitleWrapInset);
    const int labelWidth = qMin(wrap, qMax(0, width() - (kRowInset + kCheckGap + kCheckSize + kRowInset)));
    m_cellTitleLabel->setGeometry(kRowInset, 0, labelWidth, height());
    m_cellCheckButton->setGeometry(width() - kRowInset - kCheckSize, (height() - kCheckSize) / 2, kCheckSize, kCheckSize);
}

} // namespace ECOrderLogisticsInternal

#include "moc_ECOrderLogisticsCheckCell.cpp"
