/*
 * Shows a view model's app records as a grid of five columns, with an edit mode for removing and
 * reordering them. m_dataSourceArr and m_cells run in parallel, so a change of order has to touch
 * both. reloadCollectionView discards the tiles and makes new ones; a switch of mode, a removal
 * and a new width all go through it. A drag runs through eventFilter: the press starts
 * m_pressTimer, its timeout sets m_dragFrom, moves shift the tile, and the release hands the new
 * place to moveItem or puts the tile back.
 */
#include "ECGuideComAppController.h"

#include "ECGuideAppJump.h"
#include "ECGuideAppJumpViewModel.h"
#include "ECGuideComAppCell.h"
#include "ECGuideCommonAppViewModel.h"
#include "UIView_PZ.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

ECGuideComAppController::ECGuideComAppController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("guideComApp"));
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    m_pressTimer->setInterval(kLongPressMs);
    // The timeout turns a held press into a drag. A tile deleted meanwhile reads as null through
    // the QPointer, and one no longer in the grid gives -1, the idle value of m_dragFrom.
    connect(m_pressTimer, &QTimer::timeout, this, [this] {
        if (!m_pressedCell || !m_isEdit)
            return;
        m_dragFrom = int(m_cells.indexOf(m_pressedCell.data()));
        if (m_dragFrom >= 0)
            m_pressedCell->raise();
    });
}

ECGuideComAppController::~ECGuideComAppController() = default;

ECGuideCommonAppViewModel *ECGuideComAppController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideCommonAppViewModel>(this);
    return m_viewModel.get();
}

ECGuideAppJumpViewModel *ECGuideComAppController::jumpViewModel()
{
    if (!m_jumpViewModel)
        m_jumpViewModel = QNBaseViewModel::viewModelWithVC<ECGuideAppJumpViewModel>(this);
    return m_jumpViewModel.get();
}

void ECGuideComAppController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The grid is white, gaps between its tiles included, not the page colour of a controller.
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
}

void ECGuideComAppController::setComAppViewType(qint64 type)
{
    m_comAppViewType = type;
    m_itemH = type == 2 ? 110 : 80;
    layoutTiles();
}

double ECGuideComAppController::contentHeight() const
{
    const qsizetype t = m_dataSourceArr.size();
    // The rows follow from the last tile's index: 5 tiles give 4 / 5 + 1 = 1 row, 6 tiles give 5 /
    // 5 + 1 = 2. An empty grid still counts as one row.
    const qsizetype n = t == 1 ? 1 : t - 1;
    const qsizetype rows = (t <= 1 ? 0 : n / kColumns) + 1;
    return double(rows) * m_itemH;
}

QList<ECGuideCommonAppInfoModel> ECGuideComAppController::items() const
{
    QList<ECGuideCommonAppInfoModel> values;
    for (const ECGuideCommonAppInfoPtr &record : m_dataSourceArr)
        values << *record;
    return values;
}

QList<QPushButton *> ECGuideComAppController::tiles() const
{
    QList<QPushButton *> buttons;
    for (ECGuideComAppCell *cell : m_cells)
        buttons << cell;
    return buttons;
}

void ECGuideComAppController::requestUserAppInfo()
{
    QPointer<ECGuideComAppController> self(this);
    // The reply may come after the grid is gone, hence the QPointer. The failure handler is empty,
    // so a failed request leaves the mode and the tiles as they are.
    viewModel()->requestUserAppInfoSuccessBlock(
        [self](const ECGuideCommonAppModel &) {
            if (self)
                self->setIsEdit(false);
        },
        {});
}

void ECGuideComAppController::setIsEdit(bool isEdit)
{
    m_isEdit = isEdit;
    if (!isEdit)
        cancelDrag();
    m_longPressArmed = isEdit;
    reloadCollectionView();
}

void ECGuideComAppController::reloadCollectionView()
{
    // A drag holds a tile and an index that the rebuild makes stale, so it has to end first.
    cancelDrag();
    if (m_comAppViewType == 1) {
        m_dataSourceArr = viewModel()->appInfoResponseVoList();
    } else {
        // While editing, the trailing entry is left out of the grid. removeLast works on this
        // controller's own list, so the view model's list keeps its length.
        m_dataSourceArr = viewModel()->userAppResponseVoList();
        if (m_isEdit && !m_dataSourceArr.isEmpty())
            m_dataSourceArr.removeLast();
    }
    // The tile that was tapped may be the one asking for this rebuild: it goes once its tap is done.
    for (ECGuideComAppCell *cell : std::as_const(m_cells)) {
        cell->hide();
        cell->deleteLater();
    }
    m_cells.clear();
    const QSize size = tileRect(0).size();
    for (int i = 0; i < m_dataSourceArr.size(); ++i) {
        const ECGuideCommonAppInfoPtr &record = m_dataSourceArr.at(i);
        // Records are shared by pointer, so these flags show to every other holder of the same
        // record.
        record->isEdit = m_isEdit;
        record->hiddenRightLine = true;
        record->hiddenTopLine = true;
        record->isSelected = true;
        if (m_comAppViewType == 1)
            record->isTitleNOBold = true;
        auto *cell = new ECGuideComAppCell(size, this);
        cell->setInfoModel(record);
        cell->setActionBtnClickBlock(
            [this](const ECGuideCommonAppInfoPtr &tapped, bool add) { markTapped(tapped, add); });
        cell->installEventFilter(this);
        connect(cell, &QPushButton::clicked, this, [this, cell] { tileTapped(int(m_cells.indexOf(cell))); });
        m_cells << cell;
        cell->show();
    }
    layoutTiles();
    if (m_comAppViewHeightBlock)
        m_comAppViewHeightBlock(contentHeight());
}

QRect ECGuideComAppController::tileRect(int index) const
{
    // A tile gives up one pixel for the gap, and qMax keeps its width positive while the grid has
    // none. At width 375 a tile is 74 wide; index 7 is column 2, row 1, so with a height of 80 and
    // a band of 10 it sits at x 150, y 10 + 81 = 91.
    const int tileW = qMax(1, width() / kColumns - 1);
    const int tileH = int(m_itemH);
    const int column = index % kColumns;
    const int row = index / kColumns;
    return QRect(column * (tileW + 1), headerBand() + row * (tileH + 1), tileW, tileH);
}

// Tests the slots, not where the tiles are now, so a dragged tile can be matched to the place
// beneath it. A point in a gap or past the last tile gives -1.
int ECGuideComAppController::indexAt(const QPoint &point) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (tileRect(i).contains(point))
            return i;
    }
    return -1;
}

void ECGuideComAppController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The tiles' inner layout is made for their size: a new width rebuilds them.
    if (!m_cells.isEmpty() && m_cells.first()->width() != tileRect(0).width())
        reloadCollectionView();
    else
        layoutTiles();
}

void ECGuideComAppController::layoutTiles()
{
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setGeometry(tileRect(i));
}

void ECGuideComAppController::tileTapped(int index)
{
    if (m_isEdit || index < 0 || index >= m_dataSourceArr.size())
        return;
    // The last entry is the action tile: of 7 entries, 0 to 5 open apps and 6 lands here. For type
    // 2 the grid is already in edit mode when the block is called.
    if (index == m_dataSourceArr.size() - 1) {
        if (m_comAppViewType == 2)
            setIsEdit(true);
        if (m_didSelectItemActionBlock)
            m_didSelectItemActionBlock(std::nullopt, true);
        return;
    }
    ECGuideAppJump::openApp(*jumpViewModel(), this, m_dataSourceArr.at(index)->privilegeCode);
}

void ECGuideComAppController::markTapped(const ECGuideCommonAppInfoPtr &record, bool add)
{
    if (add || !m_isEdit)
        return;
    viewModel()->subSettingList(record);
    reloadCollectionView();
}

// `from` counts in the view model's list, `to` in the shown one, and the record links the two.
// Moving 0 to 2 in A B C D gives B C D, then B C A D. The tiles take the same two steps, and the
// shown order is then written back through the reference.
void ECGuideComAppController::moveItem(int from, int to)
{
    QList<ECGuideCommonAppInfoPtr> &list = viewModel()->responseUserAppList();
    if (!m_isEdit || from < 0 || from >= list.size() || to < 0 || to >= m_dataSourceArr.size())
        return;
    const ECGuideCommonAppInfoPtr record = list.at(from);
    const qsizetype at = m_dataSourceArr.indexOf(record);
    if (at < 0)
        return;
    m_dataSourceArr.removeAt(at);
    m_dataSourceArr.insert(to, record);
    ECGuideComAppCell *cell = m_cells.takeAt(at);
    m_cells.insert(to, cell);
    list = m_dataSourceArr;
    layoutTiles();
}

void ECGuideComAppController::cancelDrag()
{
    m_pressTimer->stop();
    m_pressedCell.clear();
    if (m_dragFrom >= 0) {
        m_dragFrom = -1;
        layoutTiles();
    }
}

bool ECGuideComAppController::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<ECGuideComAppCell *>(watched);
    if (!cell || !m_isEdit || !m_cells.contains(cell))
        return QNBaseViewController::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressedCell = cell;
            // The grip point inside the tile; subtracting it during the move keeps the tile's
            // corner from jumping to the pointer.
            m_dragOffset = mouse->position().toPoint();
            m_pressTimer->start();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragFrom >= 0 && m_pressedCell == cell) {
            const QPoint inGrid = cell->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint());
            cell->move(inGrid - m_dragOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        m_pressTimer->stop();
        if (m_dragFrom >= 0 && m_pressedCell == cell) {
            const int from = m_dragFrom;
            const int to = indexAt(cell->geometry().center());
            m_dragFrom = -1;
            m_pressedCell.clear();
            const QList<ECGuideCommonAppInfoPtr> &list = viewModel()->responseUserAppList();
            // moveItem expects an index in the view model's list, so the shown index is translated
            // through its record.
            const int source = from < m_dataSourceArr.size() ? int(list.indexOf(m_dataSourceArr.at(from))) : -1;
            // A drop outside every tile puts the tile back.
            if (to >= 0 && source >= 0)
                moveItem(source, to);
            else
                layoutTiles();
            // Returning true keeps the release from the button, so no click follows a drag, but
            // its pressed state then has to be cleared by hand.
            if (auto *button = qobject_cast<QPushButton *>(watched))
                button->setDown(false);
            return true;
        }
        m_pressedCell.clear();
        break;
    default:
        break;
    }
    return QNBaseViewController::eventFilter(watched, event);
}

#include "moc_ECGuideComAppController.cpp"
