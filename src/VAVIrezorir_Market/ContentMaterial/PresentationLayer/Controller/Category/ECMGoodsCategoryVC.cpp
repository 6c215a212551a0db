#include "ECMGoodsCategoryVC.h"

#include "ECContentMaterialHomeStyle.h"
#include "ECMContentMaterialTitleCategoryCell.h"
#include "ECModalPresentationFilterController.h"
#include "ECScreenAdapt.h"
#include "PZCollectionView.h"
#include "QNLog.h"
#include "UICollectionViewFlowLayout.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace CMHome = ECContentMaterialHomeStyle;

namespace {
// Three pills a line at any width: the width is trimmed so rounding never pushes the third over.
constexpr double kCategoryCellTrim = 0.0001;
} // namespace

ECMGoodsCategoryVC::ECMGoodsCategoryVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECMGoodsCategoryVC"));
}

ECMGoodsCategoryVC::~ECMGoodsCategoryVC()
{
    QNLog(QStringLiteral("----%1----dealloc----").arg(QLatin1String(metaObject()->className())));
}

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

    m_collectionView = new PZCollectionView(std::make_unique<UICollectionViewFlowLayout>());
    m_collectionView->setObjectName(QStringLiteral("categoryCollectionView"));
    CMHome::setBackground(m_collectionView, CMHome::panelBackground());
    m_collectionView->numberOfSectionsBlock = [this] { return int(m_dataList.size()); };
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

    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("categoryScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    CMHome::setBackground(m_scrollView->viewport(), CMHome::panelBackground());
    m_scrollView->setWidget(m_collectionView);

    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("categoryBottomBar"));
    CMHome::setBackground(m_bottomBar, CMHome::panelBackground());
    m_lineView = new QWidget(m_bottomBar);
    CMHome::setBackground(m_lineView, CMHome::barLine());
    m_cancelBtn = new QPushButton(QStringLiteral("取消"), m_bottomBar);
    m_cancelBtn->setObjectName(QStringLiteral("categoryCancelBtn"));
    m_cancelBtn->setFont(CMHome::systemFont(CMHome::kBarButtonFont, true));
    CMHome::setPlate(m_cancelBtn, CMHome::panelBackground(), CMHome::kBarButtonRadius, CMHome::cancelBorder(), CMHome::kBarButtonBorder,
                CMHome::cancelText());
    connect(m_cancelBtn, &QPushButton::clicked, this, &ECMGoodsCategoryVC::handleClickCancelBtnAction);

    // The panel's size inside its container until the container places it.
    resize(int(QNScreen::mainScreenWidth()) - ECModalPresentationFilterController::kRestingX,
           int(QNScreen::mainScreenHeight()));
    layoutContent();
}

void ECMGoodsCategoryVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void ECMGoodsCategoryVC::layoutContent()
{
    if (!m_scrollView)
        return;
    const int w = width();
    const int bar = int(CMHome::bottomBarHeight());
    const int top = int(CMHome::statusBarHeight()) + CMHome::kGridTopGap;
    m_bottomBar->setGeometry(0, height() - bar, w, bar);
    m_lineView->setGeometry(0, 0, w, 1);
    m_cancelBtn->setGeometry(CMHome::kBarButtonSide, CMHome::kBarButtonTop, w - 2 * CMHome::kBarButtonSide, CMHome::kBarButtonHeight);
    m_scrollView->setGeometry(0, top, w, qMax(0, height() - bar - top));
    reloadGrid();
}

void ECMGoodsCategoryVC::reloadGrid()
{
    if (!m_collectionView)
        return;
    const double w = m_scrollView->width();
    auto *layout = static_cast<UICollectionViewFlowLayout *>(m_collectionView->collectionViewLayout());
    const double side = ECRatioValue(CMHome::kGridSide);
    const double gap = ECRatioValue(CMHome::kGridGap);
    const double itemWidth = std::max(0.0, (w - 2 * side - 2 * gap) / 3 - kCategoryCellTrim);
    layout->itemSize = QSizeF(itemWidth, itemWidth / 3);
    layout->sectionInset = {0, side, gap, side};
    layout->minimumInteritemSpacing = gap;
    layout->minimumLineSpacing = gap;
    m_collectionView->resize(int(w), 0);
    m_collectionView->reloadData();
    m_collectionView->resize(int(w), int(std::ceil(m_collectionView->contentSize().height())));
}

ECMContentMaterialTitleCategoryCell *ECMGoodsCategoryVC::cellAt(int section, int item) const
{
    return m_collectionView
               ? qobject_cast<ECMContentMaterialTitleCategoryCell *>(m_collectionView->cellForItem({item, section}))
               : nullptr;
}

void ECMGoodsCategoryVC::didSelectItem(int section, int item)
{
    if (section < 0 || section >= m_dataList.size() || item < 0 || item >= m_dataList.at(section).size())
        return;
    QPointer<ECMGoodsCategoryVC> guard(this);
    // The first section holds one group, so section + item is the position in the flat list.
    if (didSelectClassifyBlock)
        didSelectClassifyBlock(section + item);
    if (guard)
        dismissContainer();
}

void ECMGoodsCategoryVC::show()
{
    loadViewIfNeeded();
    auto *filter = new ECModalPresentationFilterController;
    filter->setChildController(this);
    filter->show();
    // Nothing to present from (no window yet): the page goes with the container.
    if (!filter->isPresented())
        filter->deleteLater();
}

void ECMGoodsCategoryVC::handleClickCancelBtnAction() { dismissContainer(); }

void ECMGoodsCategoryVC::dismissContainer()
{
    if (auto *filter = qobject_cast<ECModalPresentationFilterController *>(parentWidget()))
        filter->dismiss();
}
