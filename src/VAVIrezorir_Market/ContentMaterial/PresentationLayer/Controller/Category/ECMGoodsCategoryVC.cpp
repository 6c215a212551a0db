/*
 * Splits a flat list of groups into at most two grid sections and turns a tap back into a flat
 * position. The grid's blocks read m_dataList whenever they are called, so a change of the
 * sections shows only after reloadGrid. Sections may be set before the view is loaded: reloadGrid
 * then does nothing, and the layout at the end of viewDidLoad draws them. A tap runs through
 * didSelectItem, which reports the choice first and closes the drawer afterwards.
 */
#include "ECMGoodsCategoryVC.h"

#include "ECContentMaterialHomeStyle.h"
#include "ECMContentMaterialTitleCategoryCell.h"
#include "ECMSidePanel.h"
#include "ECScreenAdapt.h"
#include "PZCollectionView.h"
#include "QNLog.h"
#include "UICollectionViewFlowLayout.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace CMHome = ECContentMaterialHomeStyle;
namespace Panel = ECMSidePanelInternal;

namespace {
// The bar's top line, 0.5 point high: painted, as a widget's geometry has whole pixels only.
class CategoryBarLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Antialiasing lets the half-point strip cover part of a pixel row: it is blended at about
    // half strength on a plain screen and fills one whole device row where a point has two.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, width(), 0.5), CMHome::barLine());
    }
};
} // namespace

ECMGoodsCategoryVC::ECMGoodsCategoryVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECMGoodsCategoryVC"));
}

ECMGoodsCategoryVC::~ECMGoodsCategoryVC()
{
    // Inside a destructor the virtual metaObject() resolves to this class, so an object of a
    // derived class would be logged under this name too.
    QNLog(QStringLiteral("----%1----dealloc----").arg(QLatin1String(metaObject()->className())));
}

// Five groups give sections of one and four items, a lone group gives one section, and an empty
// list gives none, so no section is ever empty.
void ECMGoodsCategoryVC::setDataList(const QList<ECMGroupClassifyModelPtr> &groups)
{
    m_dataList.clear();
    if (groups.size() == 1) {
        m_dataList.append(groups);
    } else if (groups.size() >= 2) {
        m_dataList.append(Section{groups.first()});
        m_dataList.append(groups.mid(1));
    }
    reloadGrid();
}

void ECMGoodsCategoryVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    CMHome::setBackground(this, CMHome::panelBackground());

    // Made without a parent: the scroll area built below takes ownership of it through setWidget.
    m_collectionView = new PZCollectionView(std::make_unique<UICollectionViewFlowLayout>());
    m_collectionView->setObjectName(QStringLiteral("categoryCollectionView"));
    CMHome::setBackground(m_collectionView, CMHome::panelBackground());
    m_collectionView->numberOfSectionsBlock = [this] { return int(m_dataList.size()); };
    // value() yields an empty section or a null group for a position out of range, where at()
    // would assert. The cell block relies on the same and shows a null group as an untitled,
    // unselected pill.
    m_collectionView->numberOfItemsBlock = [this](int section) { return int(m_dataList.value(section).size()); };
    m_collectionView->cellForItemBlock = [this](const PZIndexPath &indexPath) -> QWidget * {
        const ECMGroupClassifyModelPtr group = m_dataList.value(indexPath.section).value(indexPath.item);
        auto *cell = new ECMContentMaterialTitleCategoryCell;
        cell->setTitle(group ? group->title : QString());
        cell->setIsCellSelected(group && group->isSelected);
        return cell;
    };
    m_collectionView->didSelectItemBlock = [this](const PZIndexPath &indexPath) {
        didSelectItem(indexPath.section, indexPath.item);
    };

    m_scrollView = Panel::makeGridScrollArea(this, m_collectionView, QStringLiteral("categoryScrollView"));

    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("categoryBottomBar"));
    CMHome::setBackground(m_bottomBar, CMHome::panelBackground());
    m_lineView = new CategoryBarLine(m_bottomBar);
    m_lineView->setObjectName(QStringLiteral("categoryBarLine"));
    m_cancelBtn = new QPushButton(QStringLiteral("取消"), m_bottomBar);
    m_cancelBtn->setObjectName(QStringLiteral("categoryCancelBtn"));
    m_cancelBtn->setFont(CMHome::systemFont(CMHome::kBarButtonFont, true));
    CMHome::setPlate(m_cancelBtn, CMHome::panelBackground(), CMHome::kBarButtonRadius, CMHome::cancelBorder(), CMHome::kBarButtonBorder,
                CMHome::cancelText());
    connect(m_cancelBtn, &QPushButton::clicked, this, &ECMGoodsCategoryVC::handleClickCancelBtnAction);

    // The size comes first because layoutContent reads it. The direct call is needed as well: Qt
    // holds back the resize event of a hidden widget until it is shown.
    Panel::resizeToResting(this);
    layoutContent();
}

void ECMGoodsCategoryVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void ECMGoodsCategoryVC::layoutContent()
{
    // A resize can arrive before viewDidLoad. The scroll area stands for all the parts here, since
    // viewDidLoad makes them in one run.
    if (!m_scrollView)
        return;
    const int w = width();
    Panel::layOutPanel(this, m_bottomBar, m_scrollView);
    // One whole pixel high, the least a widget can have, to hold the half-point line.
    m_lineView->setGeometry(0, 0, w, 1);
    m_cancelBtn->setGeometry(CMHome::kBarButtonSide, CMHome::kBarButtonTop, w - 2 * CMHome::kBarButtonSide, CMHome::kBarButtonHeight);
    // Has to follow layOutPanel, because the cell size is taken from the scroll area's new width.
    reloadGrid();
}

void ECMGoodsCategoryVC::reloadGrid()
{
    if (!m_collectionView)
        return;
    const double w = m_scrollView->width();
    // The cast is unchecked and holds only while viewDidLoad gives the grid a
    // UICollectionViewFlowLayout.
    auto *layout = static_cast<UICollectionViewFlowLayout *>(m_collectionView->collectionViewLayout());
    const double side = ECRatioValue(CMHome::kGridSide);
    Panel::setThreeAcross(layout, w);
    // The bottom inset equals the line spacing from setThreeAcross, so the lone first pill stands
    // as far from the second section as any two rows stand from each other.
    layout->sectionInset = {0, side, ECRatioValue(CMHome::kGridGap), side};
    Panel::reloadToContent(m_collectionView, int(w));
}

ECMContentMaterialTitleCategoryCell *ECMGoodsCategoryVC::cellAt(int section, int item) const
{
    // The index path takes the item before the section, the reverse of this method's parameters.
    return m_collectionView
               ? qobject_cast<ECMContentMaterialTitleCategoryCell *>(m_collectionView->cellForItem({item, section}))
               : nullptr;
}

// With groups A to E, D is item 2 of section 1 and is reported as 1 + 2 = 3, its place in the flat
// list.
void ECMGoodsCategoryVC::didSelectItem(int section, int item)
{
    if (section < 0 || section >= m_dataList.size() || item < 0 || item >= m_dataList.at(section).size())
        return;
    // The block is the opener's code and may destroy the page, so the page is touched again only
    // if it still exists.
    QPointer<ECMGoodsCategoryVC> guard(this);
    // The first section holds one group, so section + item is the position in the flat list.
    if (didSelectClassifyBlock)
        didSelectClassifyBlock(section + item);
    if (guard)
        dismissContainer();
}

void ECMGoodsCategoryVC::show()
{
    Panel::presentInDrawer(this);
}

void ECMGoodsCategoryVC::handleClickCancelBtnAction() { dismissContainer(); }

// Does nothing while the page sits in no drawer.
void ECMGoodsCategoryVC::dismissContainer()
{
    Panel::dismissDrawer(this);
}

#include "moc_ECMGoodsCategoryVC.cpp"
