/*
 * Presents the explanations as a sheet over the lower part of the screen, with a title, a close
 * button and a table for which this class is both data source and delegate. The parts are made on
 * first use and placed in viewDidLoad(); setDescList() stores a copy of the groups and reloads the
 * table from it. Showing and hiding move the content through m_shift, the distance the sheet is
 * pushed down from its resting place, and only placeSheet() turns that into a position.
 */
#include "ECGuideWB_DataDescViewController.h"

#include "ECGuideDataDescSectionFooterView.h"
#include "ECGuideDataDescSectionHeaderView.h"
#include "ECGuideDataDescTableViewCell.h"
#include "ECGuideDataDescText.h"
#include "ECGuideSubPagesStyle.h"
#include "PZViewAnimation.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "UIButton_Block.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

ECGuideWB_DataDescViewController::ECGuideWB_DataDescViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("guideDataDescSheet"));
}

int ECGuideWB_DataDescViewController::rowHeightFor(const QString &value)
{
    // Measured by a label as the rows draw theirs, without the colour; nothing is kept.
    std::unique_ptr<QNMarkupLabel> probe(ECGuideDataDescTableViewCell::textLabel());
    probe->setText(ECGuideDataDescText::measuringText(value));
    // The probe's width and the extra 10 have to match what the cell's layoutParagraph() uses;
    // otherwise rows would cut their text off or leave gaps in the card. The probe has no parent,
    // so the unique_ptr is its sole owner.
    return probe->heightForWidth(probe->width()) + 10;
}

int ECGuideWB_DataDescViewController::sheetHeight() const
{
    // The division comes first and drops the remainder: a height of 812 gives 81 * 7 = 567, not
    // 568. Placement, table height and slide distance all take the value from here, so they agree.
    return int(QNScreen::mainScreenHeight()) / 10 * 7;
}

QWidget *ECGuideWB_DataDescViewController::contentView()
{
    // The title, button and table name this as their parent through the accessor, so whichever is
    // asked for first also creates the content.
    if (!m_contentView) {
        m_contentView = new QWidget(this);
        m_contentView->setObjectName(QStringLiteral("guideDataDescContent"));
        m_contentView->setAttribute(Qt::WA_StyledBackground);
        m_contentView->setStyleSheet(QStringLiteral("#guideDataDescContent { background: white; }"));
    }
    return m_contentView;
}

QLabel *ECGuideWB_DataDescViewController::titleLabel()
{
    if (!m_titleLabel) {
        using namespace ECGuideSubPagesStyle;
        m_titleLabel = new QLabel(QStringLiteral("数据说明"), contentView());
        m_titleLabel->setFont(bold(15));
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssHex(kDescTitle)));
    }
    return m_titleLabel;
}

QPushButton *ECGuideWB_DataDescViewController::closeBtn()
{
    if (!m_closeBtn) {
        m_closeBtn = new QPushButton(contentView());
        m_closeBtn->setObjectName(QStringLiteral("guideDataDescClose"));
        m_closeBtn->setFlat(true);
        m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_customer_tip_close")))));
        m_closeBtn->setIconSize(QSize(20, 20));
        // The page's marks below the sheet have enlarged touch areas; the close button's own
        // (registered later, so asked first) keeps its touches.
        UIButton_Block::setEnlargeEdgeWithTop(m_closeBtn, 5, 5, 5, 5);
        connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeBtnAction(); });
    }
    return m_closeBtn;
}

QNTableView *ECGuideWB_DataDescViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Grouped, contentView());
        m_tableView->setObjectName(QStringLiteral("guideDataDescTable"));
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setStyleSheet(QStringLiteral("#guideDataDescTable { background: white; border: none; }"));
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
    }
    return m_tableView;
}

void ECGuideWB_DataDescViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    const int w = int(QNScreen::mainScreenWidth());
    const int sheetH = sheetHeight();
    placeSheet();
    titleLabel()->setGeometry(15, 14, w / 2, 22);
    // Centred on the title, its right edge 10 inside the sheet's.
    closeBtn()->setGeometry(w - 10 - 20, 14 + (22 - 20) / 2, 20, 20);
    // The table takes all below the 50 high title strip; with a sheet of 567 that is 517.
    tableView()->setGeometry(0, 50, w, sheetH - 50);
    contentView()->show();
    tableView()->reloadData();
}

void ECGuideWB_DataDescViewController::placeSheet()
{
    const int h = int(QNScreen::mainScreenHeight());
    const int sheetH = sheetHeight();
    // A shift of 0 rests the sheet on the bottom edge; a shift equal to its height puts its top at
    // the screen's height, just out of view. On a screen 812 high those tops are 245 and 812.
    contentView()->setGeometry(0, h - sheetH + int(m_shift), int(QNScreen::mainScreenWidth()), sheetH);
}

void ECGuideWB_DataDescViewController::slideTo(double shift)
{
    // Each call takes a new number, and a running animation stops moving the sheet once its number
    // is no longer the latest. This comes before the early return, so a call that needs no
    // movement still cancels an older slide.
    const int slide = ++m_slide;
    // Starting from the current shift lets a reversed slide continue from where the sheet is.
    // Reopened at 200 on its way down, it runs from 200 to 0 and stands at 100 when t is 0.5.
    const double from = m_shift;
    if (from == shift)
        return;
    PZViewAnimation::animate(this, kSlideSeconds, [this, slide, from, shift](double t) {
        if (slide != m_slide)
            return;
        m_shift = from + (shift - from) * t;
        placeSheet();
    });
}

void ECGuideWB_DataDescViewController::viewWillAppear()
{
    // The first showing is in place already and only fades in; a later one slides up.
    slideTo(0);
}

void ECGuideWB_DataDescViewController::viewWillDisappear()
{
    // The backdrop goes at once; the sheet slides down by its own height.
    setMaskColor(Qt::transparent);
    // The shift stays at this value after the slide, which is what gives the next showing a
    // distance to slide up.
    slideTo(sheetHeight());
}

void ECGuideWB_DataDescViewController::setDescList(const QList<ECGuideWorkBenchDataDescGroupModel> &groups)
{
    // Stored before the view loads, because viewDidLoad() already reloads the table from this
    // list. The reload below is still needed when the view was loaded earlier.
    m_descList = groups;
    loadViewIfNeeded();
    tableView()->reloadData();
}

int ECGuideWB_DataDescViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(m_descList.size());
}

int ECGuideWB_DataDescViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // An unknown section counts as empty, so the group lookup below stays in range.
    if (section < 0 || section >= m_descList.size())
        return 0;
    return int(m_descList.at(section).valueList.size());
}

QNTableViewCell *ECGuideWB_DataDescViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECGuideDataDescTableViewCell *>(
        table->dequeueReusableCellWithIdentifier(ECGuideDataDescTableViewCell::kReuseIdentifier));
    // The cast gives null both when nothing can be reused and when the cell is of another type. A
    // new cell takes the same reuse identifier by default, so it can be found again later.
    if (!cell)
        cell = new ECGuideDataDescTableViewCell;
    // The index path must lie within the counts reported above, as at() needs a valid index.
    const QList<ECGuideWorkBenchDataDescInfoModel> &rows = m_descList.at(indexPath.section).valueList;
    // Setting the text replaces the former paragraph and lays the cell out again, so a reused cell
    // keeps nothing of its last row. The height method measures the same value, only through
    // measuringText().
    cell->setContentStr(ECGuideDataDescText::displayText(rows.at(indexPath.row).value));
    return cell;
}

double ECGuideWB_DataDescViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Indexes outside the list get a height of 0 instead of reaching at().
    if (indexPath.section < 0 || indexPath.section >= m_descList.size())
        return 0;
    const QList<ECGuideWorkBenchDataDescInfoModel> &rows = m_descList.at(indexPath.section).valueList;
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return 0;
    // Measured afresh on each request, so a new list or a changed screen width needs no cache
    // cleared.
    return rowHeightFor(rows.at(indexPath.row).value);
}

QWidget *ECGuideWB_DataDescViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECGuideDataDescSectionHeaderView;
    // A section outside the list still gets a header, just without a title.
    if (section >= 0 && section < m_descList.size())
        header->setTitleStr(m_descList.at(section).groupName);
    return header;
}

QWidget *ECGuideWB_DataDescViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new ECGuideDataDescSectionFooterView;
}

void ECGuideWB_DataDescViewController::show()
{
    // Every showing comes with the dimmed backdrop.
    setMaskColor(ECGuideSubPagesStyle::kDataDescMaskColor);
    ECModalPresentationViewController::show();
}

void ECGuideWB_DataDescViewController::closeBtnAction()
{
    dismiss();
}

#include "moc_ECGuideWB_DataDescViewController.cpp"
