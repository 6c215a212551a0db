/*
 * Runs a multi-level region chooser in which a pick in one level's table asks the server for the
 * rows of the next. Setup creates the menu bar, the paging area and one table per title, then
 * sends the first request; answers go into a per-level dictionary and a table reload shows them. A
 * tap stores the record, resets the deeper levels and, where a further level applies, moves on and
 * requests its rows. Row taps, menu taps and finished drags share one current index, which has to
 * change before a reload, because a table reports rows only while its level is current.
 */
#include "AMChooseCountryAreaView.h"

#include "AMNetworkService.h"
#include "QNModelShape.h"
#include "PZAlertController.h"
#include "PZMenuBar.h"
#include "PZSheetItem.h"
#include "QNCountryAreaTVCell.h"
#include "PZImageView.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "UIViewController_PZ.h"
#include "AMAreaStyle.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>

namespace {

const QString kAreaEmptyTitle = QStringLiteral("暂无数据");
// The dictionary gets this many keys whatever the number of titles, so a type with two levels
// still has empty lists under "2" and "3".
constexpr int kLevelKeys = 4;
// A press has to move further sideways than this many pixels, and further sideways than
// vertically, before it pages the area.
constexpr double kDragThreshold = 10;

// The rows under `key` of a successful answer; none when the answer failed or the list is
// missing or null.
std::optional<QList<QNAreaModel>> rowsOf(bool success, const PZNetworkResponseModel &response, const char *key)
{
    if (!success || !response.succeed() || !response.data.isObject())
        return std::nullopt;
    // An absent key reads as Undefined, which isArray() rejects like null. An empty array is
    // different: it gives an engaged but empty list, so the caller goes on to fillLevel instead of
    // showEmpty.
    const QJsonValue list = response.data.toObject().value(QLatin1String(key));
    if (!list.isArray())
        return std::nullopt;
    QList<QNAreaModel> rows;
    for (const QJsonValue &value : list.toArray()) {
        // Entries that are not objects are skipped, so a row number counts the kept records, not
        // the positions in the answer.
        if (value.isObject())
            rows.append(QNAreaModel::fromMap(value.toObject().toVariantMap()));
    }
    return rows;
}

// Whether a successful answer's regions can be shown and chosen: a region is listed by its name
// and asked for by its code, both kept with the choice as written. An answer that is a success
// but no such list is told, not shown as "暂无数据" (there may well be regions).
// A country row is named by "countryName", or by "name" when it has none; a region row is asked
// for by its code and named by "name" or "areaName".
bool unreadableRegions(bool success, const PZNetworkResponseModel &response, const char *key, bool countries)
{
    // A failed answer does not count as unreadable; false sends the caller on to rowsOf, whose
    // nullopt leads to the empty state.
    if (!success || !response.succeed())
        return false;
    if (!response.data.isObject())
        return true;
    const QString rowsKey = QString::fromLatin1(key);
    // A record without the list is a level without regions: its empty state.
    const QJsonValue rows = response.data.toObject().value(rowsKey);
    if (rows.isUndefined() || rows.isNull())
        return false;
    // Joins list and field to a dotted path: "areaInfoList" and "areaCode" give
    // "areaInfoList.areaCode".
    const auto at = [&rowsKey](const char *field) { return rowsKey + QLatin1Char('.') + QLatin1String(field); };
    const QNModelShape::Needs needs = countries
        ? QNModelShape::Needs{{}, {}, {at("countryName"), at("name"), at("areaCode")}}
        : QNModelShape::Needs{{at("areaCode")}, {}, {at("name"), at("areaName"), at("areaCode")}};
    if (!QNModelShape::readableRows<QNAreaModel>(response.data, rowsKey, needs))
        return true;
    // A row is chosen by what it is called: one without a name would be a blank row.
    const QString second = countries ? QStringLiteral("countryName") : QStringLiteral("areaName");
    const QJsonArray list = rows.toArray();
    // One row with neither name as a string makes the whole list unreadable; an empty list passes.
    return std::any_of(list.begin(), list.end(), [&second](const QJsonValue &row) {
        const QJsonObject region = row.toObject();
        return !region.value(QStringLiteral("name")).isString() && !region.value(second).isString();
    });
}

} // namespace

// -- paging area ---------------------------------------------------------------------------------

AMChooseCountryAreaContentView::AMChooseCountryAreaContentView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contentView"));
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(250);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // A step changes only m_offsetX; m_targetX has held the end value since the scroll was asked
    // for.
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyOffset(value.toDouble()); });
}

void AMChooseCountryAreaContentView::setPageCount(int count)
{
    // The count limits how far a drag can go. It creates and removes no pages and leaves the
    // offset as it is.
    m_pageCount = qMax(0, count);
    layoutPages();
}

void AMChooseCountryAreaContentView::setContentOffsetX(double x, bool animated)
{
    // A running animation would keep writing its own offsets over the new one, so it stops first,
    // also for an immediate move.
    m_animation->stop();
    m_targetX = x;
    // qFuzzyCompare compares relatively and is no use against zero, so both sides are shifted by
    // 1: two offsets of 0 compare as 1 and 1. An offset already reached needs no animation.
    if (!animated || qFuzzyCompare(x + 1, m_offsetX + 1)) {
        applyOffset(x);
        return;
    }
    m_animation->setStartValue(m_offsetX);
    m_animation->setEndValue(x);
    m_animation->start();
}

void AMChooseCountryAreaContentView::applyOffset(double x)
{
    m_offsetX = x;
    layoutPages();
}

void AMChooseCountryAreaContentView::layoutPages()
{
    for (QObject *child : children()) {
        auto *page = qobject_cast<QWidget *>(child);
        if (!page)
            continue;
        // A child without this property reads as 0 and would cover the first page, so whoever adds
        // a page has to set it.
        const int index = page->property("pageIndex").toInt();
        // With a width and an offset of 375, page 0 lies at -375, page 1 at 0 and page 2 at 375.
        page->setGeometry(QRectF(index * width() - m_offsetX, 0, width(), height()).toRect());
    }
}

void AMChooseCountryAreaContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pages take the new size while the offset is still in pixels of the old width; the owning
    // view sets it again in layoutViews.
    layoutPages();
}

bool AMChooseCountryAreaContentView::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    // The table sees every event too: a drag (it moved past its own small threshold) ends as a
    // drag there, never as a row tap, and its vertical part still scrolls the list.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A press of another button clears the flag, so the moves after it do not page.
        m_pressed = e->button() == Qt::LeftButton;
        m_dragging = false;
        // Global positions are needed because the table under the pointer moves with the page;
        // local ones would shift with each applied offset.
        m_pressPos = e->globalPosition();
        // Moves are measured from this starting offset instead of being added up, so bounding one
        // move does not distort the next.
        m_pressOffset = m_offsetX;
        break;
    }
    case QEvent::MouseMove: {
        if (!m_pressed)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        const QPointF delta = e->globalPosition() - m_pressPos;
        if (!m_dragging && std::abs(delta.x()) > kDragThreshold && std::abs(delta.x()) > std::abs(delta.y())) {
            m_dragging = true;
            // Animation and drag would both write the offset, so the animation gives way once the
            // press has become a drag.
            m_animation->stop();
        }
        if (m_dragging) {
            // Three pages of 375 pixels allow offsets from 0 to 750; with one page or none the
            // limit is 0 and the area stays put.
            const double maxX = qMax(0, (m_pageCount - 1) * width());
            applyOffset(qBound(0.0, m_pressOffset - delta.x(), maxX));
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const bool wasDragging = m_dragging;
        m_pressed = false;
        m_dragging = false;
        // Taps and vertical scrolls end here without a page change, and the width test guards the
        // divisions below.
        if (!wasDragging || width() <= 0)
            break;
        // Rest on the page the drag went towards once it passed a fifth of the width.
        const double page = m_pressOffset / width();
        // At width 375 a press at offset 375 is page 1. A drag to 475 moves 100 / 375 = 0.27 and
        // goes to page 2; one to 435 moves 0.16 and falls back to page 1.
        const double moved = (m_offsetX - m_pressOffset) / width();
        double target = page;
        // A press can catch the area between two pages during an animation, hence the rounding:
        // from page 1.4 a forward drag rests on 2 and a backward one on 1.
        if (moved > 0.2)
            target = std::floor(page) + 1;
        else if (moved < -0.2)
            target = std::ceil(page) - 1;
        target = qBound(0.0, target, double(qMax(0, m_pageCount - 1)));
        // The move is immediate because the callback below derives the current level from the
        // offset, which must be final by then.
        setContentOffsetX(target * width(), false);
        if (didEndDecelerating)
            didEndDecelerating();
        break;
    }
    default:
        break;
    }
    return false;
}

// -- picker --------------------------------------------------------------------------------------

QStringList AMChooseCountryAreaView::defaultTitles(uint chooseType)
{
    switch (chooseType) {
    case 0: return {QStringLiteral("国家"), QStringLiteral("省"), QStringLiteral("市"), QStringLiteral("区")};
    case 1: return {QStringLiteral("省"), QStringLiteral("市"), QStringLiteral("区"), QStringLiteral("街道")};
    case 2: return {QStringLiteral("省"), QStringLiteral("市"), QStringLiteral("区")};
    case 3: return {QStringLiteral("省"), QStringLiteral("市")};
    default: return {};
    }
}

AMChooseCountryAreaView *AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(uint chooseType,
                                                                                      FinishBlock finishBlock)
{
    auto *picker = new AMChooseCountryAreaView(
        QRectF(0, 0, UIScreen_PZ::width(), UIScreen_PZ::rateHeight(328)), chooseType);
    // The callback may run after the picker has been deleted; the weak pointer then turns it into
    // a no-op.
    QPointer<AMChooseCountryAreaView> self(picker);
    // The callback needs the sheet, which exists only after the callback has been passed in. A
    // shared slot is captured first and filled by the assignment; it holds the sheet weakly and
    // reads null once that is gone.
    auto holder = std::make_shared<QPointer<PZAlertController>>();
    *holder = PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(QStringLiteral("请选择地区")), picker, QStringLiteral("取消"),
        QStringLiteral("确定"), [self, holder, finishBlock](QWidget *, int index) {
            if (!self)
                return;
            // The picker outlives its sheet (its lists and choice stay for the next opening) and
            // goes with the page it was opened from.
            QWidget *presenting = *holder ? (*holder)->presentingViewController() : nullptr;
            self->hide();
            // Qt deletes child widgets with their parent, so the picker is detached to survive the
            // sheet.
            self->setParent(nullptr);
            // With no page to follow, the picker frees itself. deleteLater waits for the event
            // loop, so the finish call below can still read the choice.
            if (presenting)
                QObject::connect(presenting, &QObject::destroyed, self.data(), &QObject::deleteLater);
            else
                self->deleteLater();
            if (index == PZAlertController::kSureIndex && finishBlock)
                finishBlock(self->selelctedModels());
        });
    return picker;
}

AMChooseCountryAreaView::AMChooseCountryAreaView(const QRectF &frame, uint chooseType, QWidget *parent)
    : AMChooseCountryAreaView(frame, chooseType, QStringList(), parent)
{
}

AMChooseCountryAreaView::AMChooseCountryAreaView(const QRectF &frame, uint chooseType, const QStringList &chooseTitle,
                                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AMChooseCountryAreaView"));
    setGeometry(frame.toRect());
    setup(chooseType, chooseTitle);
}

// The tables still exist here: they are children of the paging area, which the QWidget destructor
// deletes later, when the members of this class are already gone.
AMChooseCountryAreaView::~AMChooseCountryAreaView()
{
    // The tables ask this object for rows; they must not outlive it as data source.
    for (QNTableView *table : std::as_const(m_tableViewArray)) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void AMChooseCountryAreaView::setup(uint chooseType, const QStringList &chooseTitle)
{
    m_currentIndex = 0;
    m_chooseType = chooseType;
    // A custom title list also sets the number of levels. Types above 3 stay without titles even
    // when some are passed.
    if (chooseType <= 3)
        m_titlesArray = chooseTitle.isEmpty() ? defaultTitles(chooseType) : chooseTitle;
    for (int level = 0; level < kLevelKeys; ++level)
        m_dataDictionary.insert(QString::number(level), {});
    // Tables and level keys come before the first request, so its answer finds a level to fill
    // however soon it arrives.
    initViews();
    // Type 0 begins with the countries; the others begin with the children of no particular area,
    // placed at level 0.
    if (chooseType == 0)
        requestCountries();
    else
        requestChildren(std::nullopt, 0);
    QPointer<AMChooseCountryAreaView> self(this);
    m_menuBar->setDidSelectedItemAction([self](const PZIndexPath &indexPath) {
        if (!self)
            return;
        self->contentScrollNextCurrentIndex(indexPath.item);
        // Reloading comes after the index change, since the row count is 0 for a level that is not
        // current.
        self->reloadLevel(self->m_currentIndex);
    });
}

void AMChooseCountryAreaView::initViews()
{
    const int levels = int(m_titlesArray.size());
    m_menuBar = PZMenuBar::barWithFrame(QRect(0, 0, int(UIScreen_PZ::width()), int(kMenuHeight)), 1);
    m_menuBar->setParent(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setItemSpace(0);
    m_menuBar->setSelectedTitleFont(UIFont_PZ::barndMediumFont(15));
    m_menuBar->setSelectedTitleColor(UIColor_PZ::shex(AMAreaStyle::kSelectedTitleHex));
    m_menuBar->setNormalTitleFont(UIFont_PZ::barndFont(15));
    m_menuBar->setNormalTitleColor(UIColor_PZ::shex(AMAreaStyle::kNormalTitleHex));
    m_menuBar->setSelectedlineSize(QSizeF(16, 2));
    m_menuBar->updateWithTitleItems(m_titlesArray);

    m_contentView = new AMChooseCountryAreaContentView(this);
    m_contentView->setPageCount(levels);
    QPointer<AMChooseCountryAreaView> self(this);
    m_contentView->didEndDecelerating = [self] {
        if (self)
            self->scrollViewDidEndDecelerating();
    };
    for (int i = 0; i < levels; ++i) {
        auto *table = new QNTableView(QNTableView::Style::Plain, m_contentView);
        table->setObjectName(QStringLiteral("levelTable%1").arg(i));
        // The paging area positions the table by this property; the tag below tells the row
        // callbacks which level is asking.
        table->setProperty("pageIndex", i);
        // Level 2 gets tag 100002, and the callbacks subtract the base to get 2 back.
        UIView_PZ::setTag(table, kTableTagBase + i);
        table->setSeparatorColor(Qt::transparent);
        table->setDataSource(this);
        table->setDelegate(this);
        // A scroll area receives its mouse events on the viewport, so the filter sits there and
        // not on the table.
        table->viewport()->installEventFilter(m_contentView);
        UIView_PZ::showEmptyViewWithTitle(table, kAreaEmptyTitle);
        // Tables and choices grow together, one per level, so the choice has its full length
        // before the user picks anything.
        m_tableViewArray.append(table);
        m_selelctedModels.append(QNAreaModel::placeholder());
    }
    // The tables were added after setPageCount had laid out the children, so this call gives them
    // their first position.
    layoutViews();
}

void AMChooseCountryAreaView::layoutViews()
{
    const int levels = int(m_titlesArray.size());
    m_menuBar->setGeometry(0, 0, width(), int(kMenuHeight));
    // The levels share the width evenly: 375 pixels over 3 levels make 125 each. Without titles
    // the division is skipped.
    if (levels > 0)
        m_menuBar->setMinItemSize(QSizeF(double(width()) / levels, kMenuHeight));
    m_contentView->setGeometry(0, int(kMenuHeight), width(), qMax(0, height() - int(kMenuHeight)));
    // Offsets are pixels, so when the width grows from 375 to 400, level 1 has to move from 375 to
    // 400 or its page would sit 25 pixels off.
    m_contentView->setContentOffsetX(m_currentIndex * width(), false);
}

void AMChooseCountryAreaView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize before the parts exist is ignored; initViews does the first layout itself.
    if (m_menuBar)
        layoutViews();
}

QList<QNAreaModel> AMChooseCountryAreaView::dataForLevel(int level) const
{
    // A level outside the keys gives an empty list. The result is a value, so a caller's rows stay
    // the same when the level is refilled.
    return m_dataDictionary.value(QString::number(level));
}

QNTableView *AMChooseCountryAreaView::tableForLevel(int level) const
{
    // There can be more level keys than tables; a level without a table gives null, which the
    // callers test.
    return level >= 0 && level < m_tableViewArray.size() ? m_tableViewArray.at(level) : nullptr;
}

void AMChooseCountryAreaView::reloadLevel(int level)
{
    if (QNTableView *table = tableForLevel(level))
        table->reloadData();
}

void AMChooseCountryAreaView::showEmpty(int level)
{
    if (QNTableView *table = tableForLevel(level))
        UIView_PZ::showEmptyViewWithTitle(table, kAreaEmptyTitle);
}

void AMChooseCountryAreaView::requestCountries()
{
    // Taking a ticket makes the earlier ones for this level stale.
    const QNLatestRequest::Ticket generation = m_levelRequests.next(0);
    QPointer<AMChooseCountryAreaView> self(this);
    AMNetworkService::queryAllCountryWithRequestVCName(
        QString(), QStringLiteral("0"), [self, generation](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const bool current = generation.isLatest();
            // Sent before the stale check, so listeners also hear of answers that are dropped.
            emit self->levelAnswered(0, current);
            if (!current)
                return;
            // This test precedes rowsOf, which would turn an answer without an object into nullopt
            // and so into the empty state.
            if (unreadableRegions(success, response, "countryInfoList", true)) {
                self->tellUnreadable(0);
                return;
            }
            const auto rows = rowsOf(success, response, "countryInfoList");
            if (!rows) {
                self->showEmpty(0);
                return;
            }
            self->fillLevel(0, *rows);
        });
}

void AMChooseCountryAreaView::requestChildren(const std::optional<QString> &areaCode, int level)
{
    // The answer belongs to the level it was asked for, and only the latest question per level
    // counts: a slow answer for an earlier choice must not overwrite a later one.
    const QNLatestRequest::Ticket generation = m_levelRequests.next(level);
    QPointer<AMChooseCountryAreaView> self(this);
    AMNetworkService::queryAllAreaWithRequestVCName(
        QString(), areaCode, [self, level, generation](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const bool current = generation.isLatest();
            emit self->levelAnswered(level, current);
            if (!current)
                return;
            if (unreadableRegions(success, response, "areaInfoList", false)) {
                self->tellUnreadable(level);
                return;
            }
            const auto rows = rowsOf(success, response, "areaInfoList");
            if (!rows) {
                self->showEmpty(level);
                return;
            }
            // The user may have moved to another level meanwhile. The rows are stored all the same
            // and count once this level is current and its table reloads.
            self->fillLevel(level, *rows);
        });
}

void AMChooseCountryAreaView::tellUnreadable(int level)
{
    // The level lists nothing it could not read, and claims no "暂无数据" either.
    m_dataDictionary.insert(QString::number(level), {});
    m_selectedRows.insert(level, -1);
    // Clearing the rows comes first, because the reload reads them back through dataForLevel.
    if (QNTableView *table = tableForLevel(level)) {
        UIView_PZ::hideEmptyView(table);
        table->reloadData();
    }
    UIViewController_PZ::makeToastWithMessage(nullptr, regionsUnreadableText());
}

void AMChooseCountryAreaView::fillLevel(int level, const QList<QNAreaModel> &rows)
{
    m_dataDictionary.insert(QString::number(level), rows);
    // The chosen record belonged to the replaced list; the new rows hold no check mark.
    m_selectedRows.insert(level, -1);
    if (QNTableView *table = tableForLevel(level)) {
        UIView_PZ::hideEmptyView(table);
        table->reloadData();
    }
}

void AMChooseCountryAreaView::updateSelectedModel(int level, const QNAreaModel &model, int row)
{
    // Levels without a choice entry are ignored, which keeps the indexing below in range.
    if (level < 0 || level >= m_selelctedModels.size())
        return;
    m_selelctedModels[level] = model;
    m_selectedRows.insert(level, row);
    // A new pick at level 1 of 4 resets levels 2 and 3, which keeps the result from pairing a
    // region with the children of another.
    for (int deeper = level + 1; deeper < m_selelctedModels.size(); ++deeper) {
        m_selelctedModels[deeper] = QNAreaModel::placeholder();
        m_selectedRows.insert(deeper, -1);
        // Answers still on their way for the deeper levels belong to the earlier choice.
        m_levelRequests.drop(deeper);
    }
}

void AMChooseCountryAreaView::contentScrollNextCurrentIndex(int index)
{
    const int levels = int(m_titlesArray.size());
    if (levels == 0)
        return;
    // With 4 levels an index of 7 becomes 3 and -1 becomes 0.
    m_currentIndex = index >= levels ? levels - 1 : qMax(0, index);
    // The index names the new level at once, while the offset reaches it only when the animation
    // ends.
    m_contentView->setContentOffsetX(m_currentIndex * m_contentView->width(), true);
}

void AMChooseCountryAreaView::scrollViewDidEndDecelerating()
{
    const int width = m_contentView->width();
    if (width <= 0 || m_titlesArray.isEmpty())
        return;
    // The quotient is cut to a whole page, 750 / 375 giving level 2, so this is meant for an area
    // at rest: halfway between two pages it would name the left one.
    m_currentIndex = qBound(0, int(m_contentView->contentOffsetX() / width), int(m_titlesArray.size()) - 1);
    m_menuBar->didSelectItemAtIndex(m_currentIndex);
}

int AMChooseCountryAreaView::tableViewNumberOfRowsInSection(QNTableView *tableView, int)
{
    const int level = UIView_PZ::tag(tableView) - kTableTagBase;
    // Reloading a table whose level is not current empties it; its rows return when the level is
    // current and reloads.
    if (level != m_currentIndex)
        return 0;
    return int(dataForLevel(level).size());
}

double AMChooseCountryAreaView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(54);
}

QNTableViewCell *AMChooseCountryAreaView::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<QNCountryAreaTVCell *>(
        tableView->dequeueReusableCellWithIdentifier(QNCountryAreaTVCell::reuseIdentifier()));
    if (!cell)
        cell = new QNCountryAreaTVCell(UIScreen_PZ::rateHeight(54));
    const int level = UIView_PZ::tag(tableView) - kTableTagBase;
    const QList<QNAreaModel> rows = dataForLevel(level);
    // A row past the end gives a default record instead of failing.
    const QNAreaModel record = rows.value(indexPath.row);
    // Regions, and countries without a countryName, fall back to name.
    const QString title = record.countryName.isEmpty() ? record.name : record.countryName;
    // Reused cells still carry their former content, so title and check mark are set on each pass.
    // The flag marks the last row, index 4 of 5.
    cell->updateTitle(title, indexPath.row == rows.size() - 1);
    cell->selectedImage()->setVisible(selectedRowForLevel(level) == indexPath.row);
    return cell;
}

void AMChooseCountryAreaView::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const int level = UIView_PZ::tag(tableView) - kTableTagBase;
    const QList<QNAreaModel> rows = dataForLevel(level);
    // A tap on a level that is not current, or on a row the list no longer has, is ignored;
    // rows.at() below relies on this.
    if (level != m_currentIndex || indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    const QNAreaModel record = rows.at(indexPath.row);
    // This drops the tickets of the deeper levels, so it has to run before requestChildren takes a
    // new one.
    updateSelectedModel(level, record, indexPath.row);
    const int levels = int(m_titlesArray.size());
    // This test must come first: a country at level 0 usually meets the next condition too, which
    // would request provinces for it.
    if (m_chooseType == 0 && level == 0 && record.country != QLatin1String("1")) {
        // Only one country has provinces: any other ends the choice with the country.
        for (int other = 1; other < kLevelKeys; ++other)
            m_dataDictionary.insert(QString::number(other), {});
        for (int other = 1; other < levels; ++other)
            showEmpty(other);
    } else if (level < levels - 1 && !rows.isEmpty()) {
        // Afterwards m_currentIndex is the child level: a tap at level 1 of 4 makes it 2, and the
        // menu bar and the request below use that value.
        contentScrollNextCurrentIndex(level + 1);
        m_menuBar->didSelectItemAtIndex(m_currentIndex);
        // A null code is sent as no code at all, while an empty but non-null one is passed on as
        // text.
        const std::optional<QString> parent =
            record.areaCode.isNull() ? std::nullopt : std::optional<QString>(record.areaCode);
        requestChildren(parent, m_currentIndex);
    } else {
        reloadLevel(m_currentIndex);
    }
    // On an unchanged level this redraws the check mark. After a step to the next level this table
    // is no longer current and reports no rows until it is current and reloaded again.
    tableView->reloadData();
}

#include "moc_AMChooseCountryAreaView.cpp"
