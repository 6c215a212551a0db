/*
 * Shows all goods groups with their sub-groups as pills and hands back the one tapped. viewDidLoad
 * builds the scroll area, and reloadData fills it by computing each position from the page width,
 * again after each size change. Every tap goes through choose, which reports group and sub-group
 * as indexes into dataList and then closes the page. dataList and the callback must therefore be
 * set before presentFrom. A page serves one showing: once m_closing is set, it takes no further
 * choice.
 */
#include "ECOBGoodsCategoryViewController.h"

#include "ECOBGoodsCategoryCell.h"
#include "ECOBGoodsCategoryHeaderView.h"
#include "ECOpenBillStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "UIBarButtonItem_Extension.h"

#include <QScrollArea>

#include <cmath>

ECOBGoodsCategoryViewController::ECOBGoodsCategoryViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("所有分组"));
}

ECOBGoodsCategoryViewController::~ECOBGoodsCategoryViewController() = default;

void ECOBGoodsCategoryViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    // The bar button keeps this callback, so it holds the page by a guarded pointer.
    QPointer<ECOBGoodsCategoryViewController> self(this);
    QNNavigationViewController::setLeftBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("EC_ob_close"), QStringLiteral("EC_ob_close"),
                                                           [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->dismissAnimated();
                                                           }));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // reloadData sizes the content itself; a resizable scroll area would override that size.
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    ECOpenBillStyle::setBackground(m_content, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_scroll->setWidget(m_content);
    // Set before reloadData, which reads the viewport's height.
    m_scroll->setGeometry(rect());
    reloadData();
}

void ECOBGoodsCategoryViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Resize events can arrive before viewDidLoad has made the scroll area. When its size already
    // fits, the pills are not rebuilt.
    if (m_scroll && m_scroll->geometry() != rect()) {
        m_scroll->setGeometry(rect());
        reloadData();
    }
}

// Rebuilds everything from dataList. Measures scale with the width over 375: at 375 a pill is (375
// - 25 - 30) / 4 = 80 wide and 80 * 60 / 160 = 30 high, at 750 it is 160 by 60.
void ECOBGoodsCategoryViewController::reloadData()
{
    // Headers, cells and the footer are all direct children of m_content, so this removes the
    // whole earlier drawing. The lists and m_footer still point at the deleted widgets and must be
    // reset right after.
    qDeleteAll(m_content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_headers.clear();
    m_cells.clear();
    m_footer = nullptr;
    const double screenWidth = width() > 0 ? width() : 375;
    const double r = screenWidth / 375.0;
    const double itemW = (screenWidth - 2 * 12.5 * r - 30 * r) / 4;
    const double itemH = itemW * 60 / 160;
    const QSize pill(int(std::floor(itemW)), int(std::round(itemH)));
    // Kept as a fraction and cut to whole pixels only when placing, so rounding does not build up
    // down the page.
    double y = 0;
    for (qsizetype section = 0; section < dataList.size(); ++section) {
        const ECOBGoodsClassifyModelPtr &group = dataList.at(section);
        auto *header = new ECOBGoodsCategoryHeaderView(pill, 12.5 * r, m_content);
        header->setGeometry(0, int(y), int(screenWidth), 50);
        header->setTitle(group->title);
        // The chosen look only while the whole group is the choice.
        header->setIsSelected(group->isSelected && group->secondTitle.isEmpty());
        header->setIsShowSeparatedLine(section > 0);
        header->didSelectHeaderBlock = [this, section] { choose(true, section, 0); };
        // Needed when the page is already visible: Qt does not show children that are added later.
        header->show();
        m_headers.append(header);
        y += 50 + 10 * r;
        QList<ECOBGoodsCategoryCell *> cells;
        for (qsizetype row = 0; row < group->childrenClassify.size(); ++row) {
            const auto &child = group->childrenClassify.at(row);
            auto *cell = new ECOBGoodsCategoryCell(m_content);
            const qsizetype column = row % 4;
            const qsizetype line = row / 4;
            cell->setGeometry(int(12.5 * r + column * (itemW + 10 * r)), int(y + line * (itemH + 10 * r)), pill.width(),
                              pill.height());
            cell->setTitle(child->title);
            cell->setCellStyle(child->isSelected ? 3 : 2);
            cell->tapped = [this, section, row] { choose(false, section, row); };
            cell->show();
            cells.append(cell);
        }
        // Rounds up: 4 sub-groups take 1 line, 5 take 2. At width 375 two lines add 2 * 30 + 10 =
        // 70. With none the sum is skipped, as its gap term would be -10 and pull the next section
        // up.
        const qsizetype lines = (group->childrenClassify.size() + 3) / 4;
        if (lines > 0)
            y += lines * itemH + (lines - 1) * 10 * r;
        y += 20 * r;
        m_cells.append(cells);
    }
    if (!dataList.isEmpty()) {
        // Only the last section has a footer: 20, and the bottom safe area where there is one.
        m_footer = new QWidget(m_content);
        ECOpenBillStyle::setBackground(m_footer, ECOpenBillStyle::hex(ECOpenBillStyle::White));
        const int footerHeight = PZIphoneAdaptation::isIPhoneX() ? 20 + 34 : 20;
        m_footer->setGeometry(0, int(y), int(screenWidth), footerHeight);
        m_footer->show();
        y += footerHeight;
    }
    // At least as high as the viewport, so the white content also fills a page with few groups.
    m_content->resize(int(screenWidth), qMax(int(std::ceil(y)), m_scroll->viewport()->height()));
}

void ECOBGoodsCategoryViewController::choose(bool isHeader, qsizetype section, qsizetype row)
{
    // Pills can still be tapped while the page animates away; this keeps a second tap from
    // reporting another choice.
    if (m_closing)
        return;
    if (didSelectClassifyBlock)
        didSelectClassifyBlock(isHeader, section, row);
    dismissAnimated();
}

void ECOBGoodsCategoryViewController::presentFrom(QWidget *presenting)
{
    // Without a presenting widget the application's root controller is used. With no root, or when
    // the page already has its stack, nothing happens.
    QWidget *root = presenting ? presenting->window() : QNCommonTool::rootViewController();
    if (!root || m_navigation)
        return;
    auto *navigation = new QNNavigationViewController(this);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(root, navigation, true, {}, false);
}

void ECOBGoodsCategoryViewController::dismissAnimated()
{
    if (m_closing)
        return;
    m_closing = true;
    QNNavigationViewController *navigation = m_navigation;
    // A page that was never presented has no stack to animate and deletes itself. Deletion is
    // deferred because the tap that led here is still being handled.
    if (!navigation) {
        deleteLater();
        return;
    }
    // The stack owns this page: both go together.
    QNPresenPushPopManage::animateDismissal(navigation, [navigation] {
        navigation->hide();
        navigation->deleteLater();
    });
}

#include "moc_ECOBGoodsCategoryViewController.cpp"
