/*
 * Shows one announcement as a rounded card with title and time and, if it has tags, a line and a
 * tag strip. Cells are reused: setUp creates the children once, and dataFill overwrites their
 * content for each row handed in. placeSubviews runs after a fill as well as after a resize,
 * because the cut of the title depends on both the text and the width.
 */
#include "QNMWBPublicNoticeCell.h"
#include "QNLine.h"

#include "QNMWBPublicNoticeTagView.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLabel>

namespace {
constexpr int kCardSide = 14;
constexpr int kCardTop = 10;
constexpr int kInset = 18;
} // namespace

QNMWBPublicNoticeCell *QNMWBPublicNoticeCell::publicNoticeCellWithTableView(QNTableView *tableView)
{
    const QString identifier = QString::fromLatin1(kReuseIdentifier);
    // The identifier asked for here must be the one given to the constructor below, or no cell
    // would be found again.
    if (tableView)
        if (auto *reused = qobject_cast<QNMWBPublicNoticeCell *>(tableView->dequeueReusableCellWithIdentifier(identifier)))
            return reused;
    return new QNMWBPublicNoticeCell(CellStyle::Default, identifier);
}

QNMWBPublicNoticeCell::QNMWBPublicNoticeCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUp();
}

void QNMWBPublicNoticeCell::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    setShowsSeparator(false);
    // The grey ground is the content view's alone: a sheet without a selector would also paint
    // the card's tag strip grey.
    contentView()->setObjectName(QStringLiteral("noticeCellContent"));
    contentView()->setAttribute(Qt::WA_StyledBackground, true);
    contentView()->setStyleSheet(QStringLiteral("#noticeCellContent{background:%1;}").arg(css(kCardBackground)));
    m_containerView = new QWidget(contentView());
    m_containerView->setObjectName(QStringLiteral("noticeCard"));
    m_containerView->setAttribute(Qt::WA_StyledBackground, true);
    m_containerView->setStyleSheet(QStringLiteral("#noticeCard{background:%1;border-radius:8px;}").arg(css(kWhite)));
    m_titleLabel = new QLabel(m_containerView);
    // Markup in a title is shown as typed instead of being rendered.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(QNMergeWorkBenchStyle::font(15, QFont::Medium));
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(css(kMainText)));
    m_timeLabel = new QLabel(m_containerView);
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(QNMergeWorkBenchStyle::font(11));
    m_timeLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(css(kNoticeTimeText)));
    // Half a point high under the time.
    m_lineView = new QNLineView(QColor(css(kSeparator)), m_containerView);
    m_tagView = new QNMWBPublicNoticeTagView(m_containerView);
}

void QNMWBPublicNoticeCell::dataFill(const QNBaseModelPtr &model)
{
    m_itemModel = std::static_pointer_cast<QNMWBPublicNoticeModel>(model); // the list hands in its own rows only
    const QNMWBPublicNoticeModel empty;
    // A null model shows as an empty row, which clears what a reused cell held before. The
    // reference may point at the local above, so it must not outlive this call.
    const QNMWBPublicNoticeModel &row = m_itemModel ? *m_itemModel : empty;
    // The label's own text is the shortened one. The full title is kept beside it so that a wider
    // cell can show more again.
    m_titleLabel->setProperty("fullText", row.title);
    m_timeLabel->setText(row.createTime());
    const bool hasTags = !row.annLabel.isEmpty();
    // Set in both directions, since a reused cell may come from a row with tags or from one
    // without.
    m_lineView->setVisible(hasTags);
    m_tagView->setVisible(hasTags);
    QVariantList tags;
    for (const QString &tag : row.annLabel)
        tags << tag;
    m_tagView->setDataList(tags);
    m_tagView->reloadData();
    // A reused cell of unchanged size gets no resize event, so the new title has to be cut here.
    placeSubviews();
}

void QNMWBPublicNoticeCell::placeSubviews()
{
    const int w = width();
    const int h = height();
    // The gap is above the card only, so stacked cards stand 10 apart. A cell 375 wide gives a
    // card of 347 and an inner width of 311.
    m_containerView->setGeometry(kCardSide, kCardTop, std::max(0, w - 2 * kCardSide), std::max(0, h - kCardTop));
    const int inner = std::max(0, m_containerView->width() - 2 * kInset);
    m_titleLabel->setGeometry(kInset, kInset, inner, 18);
    // One line, cut short at the end.
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_titleLabel->property("fullText").toString(),
                                                                 Qt::ElideRight, inner));
    m_timeLabel->setGeometry(kInset, kInset + 18 + 8, inner, 13);
    m_lineView->setGeometry(kInset, kInset + 18 + 8 + 13 + 8, inner, 1);
    // The offsets must fit the heights in QNMWBPublicNoticeModel. Without tags, the time ends at
    // 57; with 18 below and 10 above the card that makes 85. With tags, the strip runs from 74 to
    // 92, which makes 120 against a row height of 119.5.
    m_tagView->setGeometry(kInset, kInset + 18 + 8 + 13 + 8 + 1 + 8, inner, 18);
}

void QNMWBPublicNoticeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // May run before the first fill; the title property is then unset and reads as empty text.
    placeSubviews();
}

#include "moc_QNMWBPublicNoticeCell.cpp"
