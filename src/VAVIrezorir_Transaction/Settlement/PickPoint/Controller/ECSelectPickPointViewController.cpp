/*
 * Loads pickup sites one page at a time and fits a bottom sheet to the rows received. Setting the
 * site id, or pulling the header or footer, sets pageNum and goes through reloadPickPointData to
 * the view model; a good answer returns to handleAnswer, which merges the rows and calls setUI.
 * The table callbacks read m_dataSource, the same list handleAnswer fills. Coordinates must be set
 * before the site id, because that setter sends the request. A row tap, the cancel button and a
 * press on the page end in dismissAnimated, which m_closing lets through once.
 */
#include "ECSelectPickPointViewController.h"

#include "ECOBPickPointCell.h"
#include "ECSettlementPersonnelStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNModelMapper.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kPickPointCellId = QStringLiteral("ECOBPickPointCell");
} // namespace

ECSelectPickPointViewController::ECSelectPickPointViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    loadViewIfNeeded();
    QColor dim(Qt::black);
    dim.setAlphaF(ECSettlementPersonnelStyle::kSheetDim);
    setMaskColor(dim);
    pageNum = 1;
}

ECSelectPickPointViewController::~ECSelectPickPointViewController() = default;

// Created on first use. The coordinates copied here are only a starting value: reloadPickPointData
// copies them again before its request, so a position set after the model exists still reaches the
// next page.
ECSelectPickPointViewModel *ECSelectPickPointViewController::pointViewModel()
{
    if (!m_pointViewModel) {
        m_pointViewModel = QNBaseViewModel::viewModelWithVC<ECSelectPickPointViewModel>(this);
        m_pointViewModel->latitude = latitude;
        m_pointViewModel->longitude = longitude;
    }
    return m_pointViewModel.get();
}

// The metatype must match exactly. A variant of another type, or an empty one, leaves the current
// pickPointBlock in place rather than clearing it.
void ECSelectPickPointViewController::setPickPointBlockValue(const QVariant &block)
{
    if (block.metaType() == QMetaType::fromType<PickPointBlock>())
        pickPointBlock = block.value<PickPointBlock>();
}

// Sends a request even when the id is unchanged, so setting it twice loads page 1 twice. The id
// itself is not part of the request; it decides which row is drawn as chosen.
void ECSelectPickPointViewController::setSiteId(qint64 siteId)
{
    m_siteId = siteId;
    loadNewData();
}

void ECSelectPickPointViewController::loadNewData()
{
    pageNum = 1;
    reloadPickPointData();
}

void ECSelectPickPointViewController::loadMoreData()
{
    pageNum += 1;
    reloadPickPointData();
}

// Both callbacks hold a QPointer because the answer may arrive after the page is gone. A failed
// request stops the refresh controls and leaves the loaded rows as they are, without a message.
void ECSelectPickPointViewController::reloadPickPointData()
{
    ECSelectPickPointViewModel *model = pointViewModel();
    model->latitude = latitude;
    model->longitude = longitude;
    QPointer<ECSelectPickPointViewController> self(this);
    model->requestHttpDataWithPageNum(
        pageNum,
        [self](const QJsonValue &data) {
            if (self)
                self->handleAnswer(data);
        },
        [self](const QString &) {
            if (self)
                self->endRefreshing();
        });
}

void ECSelectPickPointViewController::handleAnswer(const QJsonValue &data)
{
    const QJsonObject answer = data.toObject();
    const QJsonValue list = answer.value(QStringLiteral("pageList"));
    // A page is its rows and the page it answers (page 1 replaces the list); a site is chosen by
    // its id, and what the sheet shows of it is plain text.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageNum"), QStringLiteral("pageList.siteId")},
        {QStringLiteral("pageNum"), QStringLiteral("rollPage"), QStringLiteral("pageList.siteId")},
        {QStringLiteral("pageList.siteName"), QStringLiteral("pageList.address"), QStringLiteral("pageList.businessDay"),
         QStringLiteral("pageList.businessHour"), QStringLiteral("pageList.siteTel")}};
    // The shape is checked before the list is touched, so an unreadable answer keeps the rows
    // already shown and hasMoreData as it was.
    if (!QNModelShape::readableRows<ECSelectPickPointModel>(data, QStringLiteral("pageList"), needs)) {
        QNSVP::showSVPWithType(2, QStringLiteral("自提点数据格式错误"), 2, true, nullptr);
        endRefreshing();
        return;
    }
    // The page number comes from the answer, not from the request: 1 replaces the list, another
    // value adds to its end.
    const qint64 answeredPage = QNModelMapper::textOf(answer.value(QStringLiteral("pageNum"))).toLongLong();
    if (answeredPage == 1)
        m_dataSource.clear();
    m_dataSource.append(QNModelMapper::mapList<ECSelectPickPointModel>(list.toArray()));
    const QJsonValue rollPage = answer.value(QStringLiteral("rollPage"));
    // A null rollPage means there is nothing more to load, 0 means another page can be asked for,
    // and another number ends the paging.
    hasMoreData = false;
    if (!rollPage.isNull())
        hasMoreData = QNModelMapper::textOf(rollPage).toLongLong() == 0; // absent counts as 0
    // Follows the server's count. If page 3 was asked for and the answer says 2, the next
    // loadMoreData asks for 3 again. An unreadable number converts to 0 and leaves pageNum alone.
    if (answeredPage > 0)
        pageNum = answeredPage;
    // Has to come before setUI, which may replace the table: the controls to stop belong to the
    // table that is on screen now.
    endRefreshing();
    setUI();
}

// Until the first good answer has built the table there are no controls to stop, which is why a
// failure of the first request passes through here without effect.
void ECSelectPickPointViewController::endRefreshing()
{
    if (!m_tableView)
        return;
    if (QNRefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    if (QNRefreshFooter *footer = m_tableView->refreshFooter())
        footer->endRefreshing();
}

// Builds the sheet anew for each answer until the rows fill the room between title and cancel
// button. The height is known only after the table has loaded its rows, so the views are made
// first, the content is measured, and the final geometry comes last.
void ECSelectPickPointViewController::setUI()
{
    namespace S = ECSettlementPersonnelStyle;
    const double screenHeight = QNScreen::mainScreenHeight();
    const double maxHeight = S::kSheetMaxShare * screenHeight;
    const double title = S::kSheetTitleHeight;
    const double cancel = PZIphoneAdaptation::isIPhoneX() ? S::kSheetCancelHeightNotched : S::kSheetCancelHeight;
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const double room = maxHeight - cancel - title;
    // Once the rows fill the sheet, later pages only add rows: size and footer stay.
    if (m_tableView && m_tableView->contentHeight() >= room) {
        m_tableView->reloadData();
        return;
    }
    // deleteLater lets a call still running inside the old sheet return before its widgets go;
    // m_bgView then points to the new one.
    if (m_bgView)
        m_bgView->deleteLater();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("pickPointSheet"));
    S::setBackground(m_bgView, S::hex(S::kSheetBackground));
    m_titleLabel = new QLabel(QStringLiteral("选择自提点"), m_bgView);
    m_titleLabel->setObjectName(QStringLiteral("pickPointTitle"));
    m_titleLabel->setFont(ECSettlementStyle::semiboldFont(15));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_bgView);
    m_tableView->setObjectName(QStringLiteral("pickPointTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_bgView);
    m_cancelButton->setObjectName(QStringLiteral("pickPointCancel"));
    m_cancelButton->setFont(ECSettlementStyle::cjkFont(15));
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:%1;color:%2;}")
                                      .arg(S::hex(S::kSheetBackground).name(), S::hex(S::kNameText).name()));
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { dismissAnimated(true); });

    // A provisional frame at full room gives the table its real width and a height to load into
    // before contentHeight is read.
    m_tableView->setGeometry(0, int(title), w, int(room));
    m_tableView->reloadData();
    const double content = m_tableView->contentHeight();
    double tableHeight = content;
    // Say maxHeight is 600 and title and cancel are 50 each, so room is 500. Content of 300 gives
    // H = 400 and a table of 300; content of 800 gives H = 600 and a table of 500 that scrolls.
    if (content > room) {
        H = maxHeight;
        tableHeight = H - cancel - title;
    } else {
        H = content + cancel + title;
    }
    // The top is placed H above the screen's bottom edge, so a short list gives a low sheet and
    // not one hanging from the top.
    m_bgView->setGeometry(0, int(screenHeight - H), w, int(H));
    m_titleLabel->setGeometry(0, 0, w, int(title));
    m_tableView->setGeometry(0, int(title), w, int(tableHeight));
    m_cancelButton->setGeometry(0, int(title + tableHeight), w, int(cancel));

    QPointer<ECSelectPickPointViewController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->loadNewData();
    });
    header->lastUpdatedTimeLabel()->hide();
    m_tableView->setRefreshHeader(header);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->loadMoreData();
    });
    footer->setRefreshHidden(!hasMoreData);
    m_tableView->setRefreshFooter(footer);
    // The page may already be visible, and Qt keeps a child added to a visible parent hidden until
    // it is shown.
    m_bgView->show();
}

int ECSelectPickPointViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataSource.size());
}

QNTableViewCell *ECSelectPickPointViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECOBPickPointCell *>(table->dequeueReusableCellWithIdentifier(kPickPointCellId));
    if (!cell)
        cell = new ECOBPickPointCell(QNTableViewCell::CellStyle::Default, kPickPointCellId);
    if (indexPath.row >= 0 && indexPath.row < m_dataSource.size()) {
        // A reference, not a copy: editInfo may store the measured height in the record, and it
        // has to stay in the list for the next height query.
        ECSelectPickPointModel &site = m_dataSource[indexPath.row];
        cell->editInfo(site);
        // Set for chosen and unchosen rows alike, because a dequeued cell may still carry the
        // check mark of the row it showed before.
        cell->selectedPointCell(site.siteId == m_siteId);
    }
    return cell;
}

double ECSelectPickPointViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataSource.size())
        return 0;
    ECSelectPickPointModel &site = m_dataSource[indexPath.row];
    // Measured once, then read from the record.
    if (site.cellHeight < 0)
        site.cellHeight = ECOBPickPointCell::measuredHeight(site.address);
    return site.cellHeight;
}

void ECSelectPickPointViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (m_closing || indexPath.row < 0 || indexPath.row >= m_dataSource.size())
        return;
    // Copied, so that the block gets a whole record whatever the reload and the dismissal do to
    // the list.
    const ECSelectPickPointModel site = m_dataSource.at(indexPath.row);
    // The reload must precede the marking. It redraws the rows from m_siteId, which a tap does not
    // change, and would wipe a mark set on the tapped cell earlier.
    table->reloadData();
    if (auto *cell = qobject_cast<ECOBPickPointCell *>(table->cellForRowAtIndexPath(indexPath)))
        cell->selectedPointCell(true);
    // The block runs right after the dismissal has been started, without waiting for the slide to
    // finish. m_closing is set by then, so a second tap cannot report another site.
    dismissAnimated(true);
    if (pickPointBlock)
        pickPointBlock(site);
}

void ECSelectPickPointViewController::mousePressEvent(QMouseEvent *event)
{
    // A touch that reaches the page itself (the sheet's title strip, say) closes it.
    event->accept();
    dismissAnimated(true);
}

void ECSelectPickPointViewController::dismissAnimated(bool animated)
{
    if (m_closing)
        return;
    // Not reset anywhere here: once closing has begun, the page cannot be dismissed again.
    m_closing = true;
    if (m_bgView && animated) {
        // No start value is given, so the slide begins at the sheet's current position: from y 400
        // on a page 800 high it runs to y 800, just out of view. As a child of the sheet the
        // animation cannot outlive it.
        auto *slide = new QPropertyAnimation(m_bgView, "pos", m_bgView);
        slide->setDuration(int(kFadeSeconds * 1000));
        slide->setEasingCurve(PZAnimationClock::easeInOut());
        slide->setEndValue(QPoint(m_bgView->x(), height()));
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    closeWithCompletion(animated, {});
}

// Fields come out as optionals so that setArgs can tell a missing key from a value. The list of
// taken keys is written only when the caller passes a place for it.
ECSelectPickPointViewController::Args ECSelectPickPointViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("latitude", args.latitude);
    map.take("longitude", args.longitude);
    map.take("siteId", args.siteId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSelectPickPointViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSelectPickPointViewController::setArgs(const Args &args)
{
    if (args.latitude)
        latitude = *args.latitude;
    if (args.longitude)
        longitude = *args.longitude;
    // Must stay last, since setSiteId sends the request at once and the position has to be in
    // place by then. Without a siteId no request starts here, and so no sheet is built.
    if (args.siteId)
        setSiteId(*args.siteId);
}

#include "moc_ECSelectPickPointViewController.cpp"
