/*
 * Builds a table cell that shows either a rounded board with message rows and an arrow or an
 * empty-state panel in the same place. The constructor creates both hidden; setNoticeList picks
 * the visible one and, when there are entries, has reloadContentSubView add the rows. Positions
 * come from layoutCard, which runs at construction, after rows are added and on every resize, and
 * which finds the rows among the board's children.
 */
#include "ECWorkBenchNoticeBoardCell.h"
#include "UIView_PZ.h"

#include "QNRoundedBox.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECNoticeBoardContentView.h"
#include "ECWorkBenchNoDataView.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kNoticeBoardHeight = 70;
constexpr int kNoticeArrowSide = 20;
constexpr int kNoticeRowLeft = 15;
constexpr int kNoticeRowRightClear = 40;
} // namespace

ECWorkBenchNoticeBoardCell::ECWorkBenchNoticeBoardCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    addsubViews();
}

void ECWorkBenchNoticeBoardCell::addsubViews()
{
    using namespace ECGuideWorkBenchStyle;
    QWidget *content = contentView();
    // The content view's own colour only: its children keep theirs (the board and the empty
    // state white, the rows' labels clear).
    UIView_PZ::setBackgroundColor(content, QBrush(QColor(css(kCardBackground))));
    m_bgView = new QWidget(content);
    m_bgView->setObjectName(QStringLiteral("noticeBoard"));
    QNRoundedBox::apply(m_bgView, {.radius = 10, .fill = QColor(Qt::white), .borderWidth = 1,
                                   .borderColor = QColor(css(kCardBorder)), .clip = true});
    m_bgView->hide();
    m_arrowImg = new QLabel(m_bgView);
    m_arrowImg->setScaledContents(true);
    m_arrowImg->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Gives the arrow its first picture, so it must follow the creation of m_arrowImg.
    setIsUnread(false);
    m_noNoticeView = new ECWorkBenchNoDataView(content);
    m_noNoticeView->setTitleStr(QStringLiteral("暂无新消息"));
    m_noNoticeView->setObjectName(QStringLiteral("noNoticeView"));
    QNRoundedBox::apply(m_noNoticeView, {.radius = 10, .borderWidth = kHairline,
                                         .borderColor = QColor(css(kCardBorder)), .clip = true});
    m_noNoticeView->hide();
    layoutCard();
}

QList<ECNoticeBoardContentView *> ECWorkBenchNoticeBoardCell::rows() const
{
    return m_bgView->findChildren<ECNoticeBoardContentView *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenchNoticeBoardCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void ECWorkBenchNoticeBoardCell::layoutCard()
{
    const int boardWidth = int(QNScreen::mainScreenWidth()) - 20;
    // The width comes from the screen, not the cell; the cell only centres it. On a 375-wide
    // screen the board is 355 wide and starts at 10 in a cell of the same width.
    const QRect board((width() - boardWidth) / 2, (height() - kNoticeBoardHeight) / 2, boardWidth, kNoticeBoardHeight);
    m_bgView->setGeometry(board);
    m_noNoticeView->setGeometry(board);
    m_arrowImg->setGeometry(boardWidth - 10 - kNoticeArrowSide, (kNoticeBoardHeight - kNoticeArrowSide) / 2,
                            kNoticeArrowSide, kNoticeArrowSide);
    const QList<ECNoticeBoardContentView *> shown = rows();
    // On that 355-wide board a row is 300 wide and ends at 315, which is 10 before the arrow at
    // 325.
    const int rowWidth = qMax(0, boardWidth - kNoticeRowLeft - kNoticeRowRightClear);
    // Handles one or two rows, the most a single fill creates. A lone row is 20 high and centred,
    // with its top at 25.
    if (shown.size() == 1) {
        shown.first()->setGeometry(kNoticeRowLeft, (kNoticeBoardHeight - 20) / 2, rowWidth, 20);
    } else if (shown.size() == 2) {
        // 15 above, 10 between, 15 below: two rows of 15 on the 70-high board.
        shown.at(0)->setGeometry(kNoticeRowLeft, 15, rowWidth, 15);
        shown.at(1)->setGeometry(kNoticeRowLeft, 15 + 15 + 10, rowWidth, 15);
    }
}

void ECWorkBenchNoticeBoardCell::setNoticeList(const QList<ECGuideWBMessageInfoModel> &list)
{
    m_noticeList = list;
    // Board and empty state swap here, before any row exists; rows made afterwards need their own
    // show() because their parent may already be visible.
    m_bgView->setVisible(!list.isEmpty());
    m_noNoticeView->setVisible(list.isEmpty());
    if (!list.isEmpty())
        reloadContentSubView();
}

void ECWorkBenchNoticeBoardCell::setIsUnread(bool isUnread)
{
    m_isUnread = isUnread;
    m_arrowImageName = isUnread ? QN_PICTURE("ECGuide_WB_Notice_Unread_More") : QN_PICTURE("ECGuide_WB_Notice_More");
    m_arrowImg->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_arrowImageName)));
}

void ECWorkBenchNoticeBoardCell::reloadContentSubView()
{
    // Entries past the second stay in m_noticeList but get no row. Rows are added without removing
    // earlier ones, which is why a cell is filled once.
    const qsizetype n = qMin<qsizetype>(m_noticeList.size(), 2);
    for (qsizetype i = 0; i < n; ++i) {
        auto *row = new ECNoticeBoardContentView(m_bgView);
        row->setContentStr(m_noticeList.at(i).title);
        row->setTime(m_noticeList.at(i).time);
        row->show();
    }
    // New rows have no geometry until this pass places them.
    layoutCard();
}

#include "moc_ECWorkBenchNoticeBoardCell.cpp"
