/*
 * Presents a modal one-choice grid and keeps the list, its marks and the selected position in
 * step. The factory stores the list, has the view built and fills the grid; after that the mark
 * moves through setSelectedIndex, which edits the list and reloads, because a cell takes its look
 * from the list when it is created. A tap marks the choice, reports it through the block and
 * dismisses the page. The grid's content height sets the panel's height, which is worked out again
 * on each resize.
 */
#include "ECFilterViewController.h"

#include "ECFiliterCollectionViewCell.h"
#include "ECTSKitStyle.h"
#include "PZCollectionView.h"
#include "PZViewAnimation.h"
#include "QNScreen.h"
#include "UICollectionViewFlowLayout.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace TxKit = ECTSKitStyle;

namespace {
// The grid hangs under the navigation bar of the page it covers, so the page's title stays
// readable through the mask; the cancel row closes it.
constexpr int kFilterPanelTop = 44;
constexpr int kFilterCancelHeight = 44;
// Long lists scroll inside at most this share of the window.
constexpr double kFilterMaxGridShare = 0.6;
} // namespace

ECFilterViewController *ECFilterViewController::filiterViewControllerWithDataList(const QList<ECFiliterModel> &dataList,
                                                                                  SelectedItemBlock selectedItemBlock,
                                                                                  QWidget *owner)
{
    auto *page = new ECFilterViewController(owner);
    page->m_dataList = dataList;
    page->m_selectedItemBlock = std::move(selectedItemBlock);
    // The view comes before the grid: reloadGrid returns without doing anything while there is no
    // collection view. The list is already stored by now, so the first reload sees the choices.
    page->loadViewIfNeeded();
    page->reloadGrid();
    return page;
}

ECFilterViewController::ECFilterViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("ECFilterViewController"));
}

void ECFilterViewController::initData()
{
    ECModalPresentationViewController::initData();
    QColor mask = TxKit::hex(TxKit::kBlackHex);
    mask.setAlphaF(TxKit::kFilterMaskAlpha);
    setMaskColor(mask);
}

void ECFilterViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("filterPanel"));
    // A plain child widget paints no background of its own; without the fill the mask would show
    // through the panel.
    m_panel->setAutoFillBackground(true);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, TxKit::hex(TxKit::kWhiteHex));
    m_panel->setPalette(pal);

    auto layout = std::make_unique<UICollectionViewFlowLayout>();
    const double width = QNScreen::mainScreenWidth();
    // Three items fill a line exactly because the spacing is 0: a screen 375 wide gives items 125
    // wide. The visible gaps come from the inset each cell draws for itself.
    layout->itemSize = QSizeF(width / 3.0, TxKit::kFilterItemHeight);
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    layout->headerReferenceSize = QSizeF(width, TxKit::kFilterHeaderHeight);
    m_collectionView = new PZCollectionView(std::move(layout));
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setAutoFillBackground(true);
    m_collectionView->setPalette(pal);
    // The blocks read m_dataList when they are called, not when they are set, so a moved mark
    // needs only a reload. They capture this page, and the grid sits inside its widget tree
    // through the scroll area and the panel.
    m_collectionView->numberOfItemsBlock = [this](int) { return int(m_dataList.size()); };
    m_collectionView->cellForItemBlock = [this](const PZIndexPath &indexPath) -> QWidget * {
        auto *cell = new ECFiliterCollectionViewCell;
        // value() answers a default model, untitled and unmarked, for a position outside the list,
        // where at() would assert.
        cell->fillData(m_dataList.value(indexPath.item));
        return cell;
    };
    // The header shows nothing: an empty widget fills the strip that headerReferenceSize reserves.
    m_collectionView->supplementaryViewBlock = [](const QString &, const PZIndexPath &) -> QWidget * { return new QWidget; };
    m_collectionView->didSelectItemBlock = [this](const PZIndexPath &indexPath) { didSelectItem(indexPath.item); };

    m_scrollView = new QScrollArea(m_panel);
    m_scrollView->setObjectName(QStringLiteral("filterScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid has to keep the size reloadGrid gives it, since the part taller than the viewport
    // is what scrolls.
    m_scrollView->setWidgetResizable(false);
    m_scrollView->setWidget(m_collectionView);

    m_cancelButton = new QPushButton(tr("取消"), m_panel);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(TxKit::systemFont(15));
    QPalette buttonPal = m_cancelButton->palette();
    buttonPal.setColor(QPalette::ButtonText, TxKit::theme(TxKit::kMainThreeId));
    m_cancelButton->setPalette(buttonPal);
    connect(m_cancelButton, &QPushButton::clicked, this, &ECFilterViewController::cancelAction);
}

ECFiliterCollectionViewCell *ECFilterViewController::cellAt(qint64 index) const
{
    // The index is narrowed to int only after the range check. The cast below also gives null when
    // the grid has no cell for the position, so callers test the result even for a valid index.
    if (!m_collectionView || index < 0 || index >= m_dataList.size())
        return nullptr;
    return qobject_cast<ECFiliterCollectionViewCell *>(m_collectionView->cellForItem({int(index), 0}));
}

void ECFilterViewController::reloadGrid()
{
    if (!m_collectionView)
        return;
    // The width is set first, with height 0 standing in until the reloaded grid can tell its
    // content size. Rounding up keeps a fractional height from cutting the last line: 220.5
    // becomes 221.
    m_collectionView->resize(int(QNScreen::mainScreenWidth()), 0);
    m_collectionView->reloadData();
    const QSizeF content = m_collectionView->contentSize();
    m_collectionView->resize(int(QNScreen::mainScreenWidth()), int(std::ceil(content.height())));
    layoutPanel();
}

void ECFilterViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPanel();
}

void ECFilterViewController::layoutPanel()
{
    if (!m_panel)
        return;
    // A page without a size yet is laid out against the screen. With h = 800 the grid may take
    // 480: a grid 300 high gives a panel of 344 with the cancel row, while one 600 high is cut to
    // 480, the panel is 524 and the rest scrolls.
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const int h = height() > 0 ? height() : int(QNScreen::mainScreenHeight());
    const int gridHeight = qMin(m_collectionView->height(), int(h * kFilterMaxGridShare));
    m_panel->setGeometry(0, kFilterPanelTop, w, gridHeight + kFilterCancelHeight);
    m_scrollView->setGeometry(0, 0, w, gridHeight);
    m_cancelButton->setGeometry(0, gridHeight, w, kFilterCancelHeight);
}

void ECFilterViewController::setSelectedIndex(qint64 selectedIndex)
{
    if (selectedIndex == m_selectedIndex)
        return;
    if (selectedIndex < 0 || selectedIndex >= m_dataList.size())
        return; // callers pass positions of the list; anything else would mark nothing
    // Writing through the non-const operator[] detaches the implicitly shared list, so the list
    // the caller passed in keeps its own marks.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_dataList.size())
        m_dataList[m_selectedIndex].isSelected = false;
    // Both marks change before the reload, as the new cells are filled from the list. Going from 0
    // to 2 clears item 0 and marks item 2; the other items are not touched.
    m_dataList[selectedIndex].isSelected = true;
    m_selectedIndex = selectedIndex;
    reloadGrid();
}

void ECFilterViewController::showWithSelectedIndex(qint64 selectedIndex)
{
    // The mark moves first, so the page comes up with the grid already rebuilt. A position outside
    // the list leaves the old mark, and the page is shown all the same.
    setSelectedIndex(selectedIndex);
    show();
}

void ECFilterViewController::cancelAction() { dismiss(); }

void ECFilterViewController::didSelectItem(int index)
{
    if (index == m_selectedIndex || index < 0 || index >= m_dataList.size())
        return;
    // The position and the marks are up to date before the block runs, so a block that reads
    // selectedIndex() or dataList() finds the new choice. Dismissal starts only after the block
    // has returned.
    setSelectedIndex(index);
    if (m_selectedItemBlock)
        m_selectedItemBlock(m_dataList.at(index).title, index);
    dismiss();
}

void ECFilterViewController::showEvent(QShowEvent *event)
{
    ECModalPresentationViewController::showEvent(event);
    // The scroll waits for the next turn of the event loop, when the show event has been dealt
    // with. The timer is tied to this page and is dropped if the page is destroyed first.
    QPointer<ECFilterViewController> guard(this);
    QTimer::singleShot(0, this, [guard] {
        if (guard)
            guard->scrollToSelected();
    });
}

void ECFilterViewController::scrollToSelected()
{
    if (m_dataList.isEmpty() || !m_collectionView)
        return;
    const QWidget *cell = cellAt(m_selectedIndex);
    if (!cell)
        return;
    // The marked choice's line goes to the top, as far as the grid can scroll, animated.
    PZViewAnimation::scrollTo(m_scrollView, QPoint(m_scrollView->horizontalScrollBar()->value(), cell->y()));
}

#include "moc_ECFilterViewController.cpp"
