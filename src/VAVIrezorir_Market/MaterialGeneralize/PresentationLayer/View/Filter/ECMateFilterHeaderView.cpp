/*
 * Places a title and a subtitle side by side near the bottom of a header of any height. The
 * subtitle starts where the title's text ends, so setTitle, setSubTitle and resizeEvent all finish
 * in layoutLabels. A text set directly on titleLabel() skips that step and leaves the old widths
 * in place.
 */
#include "ECMateFilterHeaderView.h"

#include "ECMaterialGeneralizeStyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
namespace S = ECMaterialGeneralizeStyle;
} // namespace

ECMateFilterHeaderView::ECMateFilterHeaderView(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(QStringLiteral("添加时间"), this);
    m_titleLabel->setFont(S::systemFont(S::kHeaderTitleFontSize, true));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    S::setTextColor(m_titleLabel, S::mainTwo());
    m_subTitleLabel = new QLabel(QStringLiteral("单选"), this);
    m_subTitleLabel->setFont(S::regularFont(S::kHeaderSubTitleFontSize));
    m_subTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    S::setTextColor(m_subTitleLabel, S::mainFour());
    layoutLabels();
}

void ECMateFilterHeaderView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    layoutLabels();
}

void ECMateFilterHeaderView::setSubTitle(const QString &subTitle)
{
    m_subTitleLabel->setText(subTitle);
    layoutLabels();
}

void ECMateFilterHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

// With a height of 60 the labels run from 24 to 54, with 40 from 4 to 34: always 6 points above
// the bottom.
void ECMateFilterHeaderView::layoutLabels()
{
    // Both labels sit on the header's bottom edge less the gap; the title as wide as its text.
    const int top = height() - S::kHeaderTitleBottomGap - S::kHeaderLabelHeight;
    // The extra point leaves room for any fraction lost in the whole-number advance.
    const int titleWidth = QFontMetrics(m_titleLabel->font()).horizontalAdvance(m_titleLabel->text()) + 1;
    m_titleLabel->setGeometry(S::kHeaderTitleLeft, top, titleWidth, S::kHeaderLabelHeight);
    const int subLeft = S::kHeaderTitleLeft + titleWidth + S::kHeaderSubTitleGap;
    // The subtitle takes what is left, less the same 15 on the right: in a header 265 wide, a
    // title width of 49 puts it at 69 with 181 points. A long title can leave it 0, never less.
    m_subTitleLabel->setGeometry(subLeft, top, qMax(0, width() - subLeft - S::kHeaderTitleLeft), S::kHeaderLabelHeight);
}

#include "moc_ECMateFilterHeaderView.cpp"
