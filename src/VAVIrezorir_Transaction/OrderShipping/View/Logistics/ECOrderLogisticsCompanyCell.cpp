/*
 * Shows a title, a right-aligned detail that may wrap, an optional arrow and an optional quota
 * line below. The setters store a value and update its view, and those that change the geometry go
 * on to layoutParts(). heightForWidth() works out the row's height without a row; it shares
 * logisticsCompanyDetailWidth() with the layout, so text is measured at the width it is drawn
 * with.
 */
#include "ECOrderLogisticsCompanyCell.h"

#include "ECOrderLogisticsRow.h"
#include "ECOrderLogisticsStyle.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {
// The detail gets the smaller of the screen-based wrap limit and the room the row has left beside
// the title. Both shrink by the right margin, which depends on the arrow. Never negative, so a row
// not yet sized yields 0.
int logisticsCompanyDetailWidth(double rowWidth, bool showArrows)
{
    using namespace ECOrderLogisticsStyle;
    const int right = showArrows ? kDetailRightWithArrow : kDetailRightWithoutArrow;
    const int wrap = int(QNScreen::mainScreenWidth()) - kDetailWrapInset - right;
    const int room = int(rowWidth) - kRowInset - kTitleWidth - right;
    return qMax(0, qMin(wrap, room));
}
} // namespace

ECOrderLogisticsCompanyCell::ECOrderLogisticsCompanyCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECOrderLogisticsStyle;
    QWidget *content = contentView();
    ECOrderLogisticsRow::paintWhite(content);

    m_titleLabel = ECOrderLogisticsRow::newTitleLabel(content);
    m_detailLabel = new QLabel(content);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setFont(rowFont(kFontSize));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_quotaLabel = new QLabel(content);
    m_quotaLabel->setTextFormat(Qt::PlainText);
    m_quotaLabel->setFont(rowFont(kQuotaFontSize));
    m_quotaLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECOrderLogisticsRow::setTextColor(m_quotaLabel, theme(kQuotaText));
    m_quotaLabel->hide();
    m_arrow = new QLabel(content);
    m_arrow->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("qn_cell_arrow_right"), QSize(kArrowSide, kArrowSide))));
    m_arrow->hide();
    m_bottomLine = new QWidget(content);
    m_bottomLine->setAutoFillBackground(true);
    QPalette line = m_bottomLine->palette();
    line.setColor(QPalette::Window, theme(kLine));
    m_bottomLine->setPalette(line);
    m_bottomLine->hide();
    setShowsSeparator(false);
    // Gives the hidden quota label its text from the start, matching the initial count.
    setOrderNOCount(0);
}

// The caller passes the same arrow and quota state the row will show; otherwise the wrap width or
// the quota space won't match the layout.
double ECOrderLogisticsCompanyCell::heightForWidth(double width, const QString &detail, bool showsQuota, bool showArrows)
{
    using namespace ECOrderLogisticsStyle;
    const QFontMetrics metrics(rowFont(kFontSize));
    const int detailWidth = logisticsCompanyDetailWidth(width, showArrows);
    // One line keeps the row's height; a name that wraps adds its further lines.
    int extra = 0;
    if (!detail.isEmpty() && detailWidth > 0) {
        const int textHeight = metrics.boundingRect(QRect(0, 0, detailWidth, 10000), Qt::TextWordWrap, detail).height();
        // Turns the measured height into whole lines. With a line spacing of 20, a text 60 high
        // makes 3 lines and adds 40 to the row; one line adds nothing.
        const int lines = qMax(1, qRound(double(textHeight) / metrics.lineSpacing()));
        extra = (lines - 1) * metrics.lineSpacing();
    }
    double height = kRowHeight + qMax(0, extra);
    // The same amount layoutParts() takes off again, so the text area keeps its full height above
    // the quota line.
    if (showsQuota)
        height += kQuotaHeight + kQuotaGap;
    return height;
}

void ECOrderLogisticsCompanyCell::setCellTitle(const QString &title)
{
    m_cellTitle = title;
    m_titleLabel->setText(title);
}

void ECOrderLogisticsCompanyCell::setCellDetail(const QString &detail)
{
    m_cellDetail = detail;
    m_detailLabel->setText(detail);
    layoutParts();
}

void ECOrderLogisticsCompanyCell::setCellDetailColor(const QColor &color)
{
    m_cellDetailColor = color;
    ECOrderLogisticsRow::setTextColor(m_detailLabel, color);
}

void ECOrderLogisticsCompanyCell::setShowArrows(bool show)
{
    m_showArrows = show;
    m_arrow->setVisible(show);
    // The arrow changes the detail's right margin and so its width.
    layoutParts();
}

void ECOrderLogisticsCompanyCell::setShowBottomLine(bool show)
{
    m_showBottomLine = show;
    m_bottomLine->setVisible(show);
}

// Sets the text only; whether the line is visible is decided by setCompany().
void ECOrderLogisticsCompanyCell::setOrderNOCount(qint64 count)
{
    m_orderNOCount = count;
    m_quotaLabel->setText(QStringLiteral("单号剩余量：%1").arg(count));
}

void ECOrderLogisticsCompanyCell::setCompany(const std::optional<ECExpressesModel> &company)
{
    // Without a company the former detail stays, which leaves room for a text set through
    // setCellDetail().
    if (company)
        setCellDetail(company->dispalyName());
    // The flag has to be updated before layoutParts(), which reserves the quota space from it.
    // setCellDetail() above lays out with the old flag, so the last call here is needed.
    m_quotaShown = company && company->billTypeId == ECExpressesModel::BillTypeQuota;
    m_quotaLabel->setVisible(m_quotaShown);
    layoutParts();
}

int ECOrderLogisticsCompanyCell::detailRightMargin() const
{
    return m_showArrows ? ECOrderLogisticsStyle::kDetailRightWithArrow : ECOrderLogisticsStyle::kDetailRightWithoutArrow;
}

void ECOrderLogisticsCompanyCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECOrderLogisticsCompanyCell::layoutParts()
{
    using namespace ECOrderLogisticsStyle;
    const int w = width();
    const int h = height();
    const int quota = m_quotaShown ? kQuotaHeight + kQuotaGap : 0;
    // Title and detail are centred in the part above the quota space, while the arrow is centred
    // in the whole row.
    const int textHeight = h - quota;
    m_titleLabel->setGeometry(kRowInset, 0, kTitleWidth, textHeight);
    const int right = detailRightMargin();
    const int detailWidth = logisticsCompanyDetailWidth(w, m_showArrows);
    m_detailLabel->setGeometry(w - right - detailWidth, 0, detailWidth, textHeight);
    // Shares the detail's left edge and width, so both texts end at the same right margin. It is
    // moved up by kRowTextGap into the text area's lower part, closer to the name.
    m_quotaLabel->setGeometry(w - right - detailWidth, textHeight - kRowTextGap + kQuotaGap, detailWidth,
                              m_quotaShown ? kQuotaHeight : 0);
    m_arrow->setGeometry(w - kArrowRight - kArrowSide, (h - kArrowSide) / 2, kArrowSide, kArrowSide);
    m_bottomLine->setGeometry(kRowInset, h - 1, qMax(0, w - 2 * kRowInset), 1);
}

#include "moc_ECOrderLogisticsCompanyCell.cpp"
