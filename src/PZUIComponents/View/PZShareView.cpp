/*
 * Turns share type numbers and custom items into one list, lays that list out as a grid of
 * tappable cells and can present the grid in a bottom sheet. The shorter constructors and sheet
 * functions fill in defaults and pass on to the longest form, which builds the items first and the
 * grid after them. In a sheet, a tap stores its position in the sheet controller and dismisses it;
 * the caller's block runs from the controller's own callback. A static guarded pointer remembers
 * the panel presented last.
 */
#include "PZShareView.h"

#include "PZAlertController.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "UIView_PZ.h"
#include "PZSheetItem.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <memory>

namespace {
// Indexed by the share type's number: title and picture.
const QList<std::pair<QString, QString>> &pzShareBuiltIns()
{
    // The position in this list is the type's number, so the order has to match PZShareType; a new
    // entry also needs its number in pzShareDefaultTypes() to be offered by default.
    static const QList<std::pair<QString, QString>> builtIns{
        {QStringLiteral("微信"), QN_PICTURE("pzui_icon_share_wechat")},
        {QStringLiteral("朋友圈"), QN_PICTURE("pzui_icon_share_timeline")},
        {QStringLiteral("当面扫码"), QN_PICTURE("pzui_icon_share_scan")},
        {QStringLiteral("复制链接"), QN_PICTURE("pzui_icon_share_copylink")},
        {QStringLiteral("海报分享"), QN_PICTURE("pzui_icon_share_poster")},
        {QStringLiteral("多商品分享"), QN_PICTURE("pzui_icon_share_moreGoods")},
        {QStringLiteral("保存图片"), QN_PICTURE("pzui_icon_share_saveimage")},
    };
    return builtIns;
}
constexpr int kPZShareColumns = 4;

// All seven built-in targets in their numeric order: what a caller gets who names none.
const QList<int> &pzShareDefaultTypes()
{
    static const QList<int> types{0, 1, 2, 3, 4, 5, 6};
    return types;
}

// Returned by reference so that the sheet function can store the new panel; the QPointer turns
// null by itself when that panel is destroyed.
QPointer<PZShareView> &pzSharePresented()
{
    static QPointer<PZShareView> view;
    return view;
}
} // namespace

PZShareItem PZShareItem::itemWithTitle(const QString &title, const QImage &image) { return PZShareItem{title, image}; }

QList<PZShareItem> PZShareItem::itemsWithShareTypes(const QList<int> &shareTypes)
{
    QList<PZShareItem> items;
    for (int type : shareTypes) {
        // Skipping closes the gap, and repeated types stay, so a position in the result is not a
        // type number: {2, 9, 0} gives scan at 0 and wechat at 1.
        if (type < 0 || type >= int(pzShareBuiltIns().size()))
            continue;
        const auto &builtIn = pzShareBuiltIns().at(type);
        items.append(itemWithTitle(builtIn.first, QNImageAsset::imageNamed(builtIn.second)));
    }
    return items;
}

PZShareItemCell::PZShareItemCell(const QRectF &frame, QWidget *parent)
    : QAbstractButton(parent)
{
    const QRect rect = frame.toAlignedRect();
    setGeometry(rect);
    setCursor(Qt::PointingHandCursor);
    const int w = rect.width();
    const int side = int(std::lround(UIScreen_PZ::rateWidth(44)));
    const int top = int(std::lround(UIScreen_PZ::rateHeight(12)));
    m_imageView = new PZImageView(this);
    m_imageView->setGeometry((w - side) / 2, top, side, side);
    UIView_PZ::setBackgroundColor(m_imageView, QBrush(Qt::white));
    m_titleLabel = new PZLabel(QRectF(), this);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 8.
    // With top 12 and side 44, bottom() is 55 and the title starts at 64.
    m_titleLabel->setGeometry(0, m_imageView->geometry().bottom() + 1 + 8, w, 15);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(UIFont_PZ::barndFont(11));
    // The cell takes every tap; its parts only draw.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage PZShareItemCell::image() const { return m_imageView->image(); }

void PZShareItemCell::update(const QImage &image, const QString &title)
{
    m_imageView->setImage(image);
    m_titleLabel->setText(title);
    // Keeps the title as the button's own text too, although paintEvent does not draw it.
    setText(title);
}

// QAbstractButton leaves painting to its subclasses; only the background is filled here, since the
// image and title are child widgets that draw themselves.
void PZShareItemCell::paintEvent(QPaintEvent *)
{
    // A grid cell shows no highlight while pressed: the sheet closing is the answer to a tap.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

PZShareView::PZShareView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toAlignedRect());
}

PZShareView::PZShareView(const QRectF &frame, ActionBlock actionBlock)
    : PZShareView(frame, pzShareDefaultTypes(), std::move(actionBlock))
{
}

// The empty list is replaced here, before delegating, because the longest constructor takes an
// empty list literally.
PZShareView::PZShareView(const QRectF &frame, const QList<int> &shareTypes, ActionBlock actionBlock)
    : PZShareView(frame, shareTypes.isEmpty() ? pzShareDefaultTypes() : shareTypes, QList<PZShareItem>(),
                  std::move(actionBlock))
{
}

PZShareView::PZShareView(const QRectF &frame, const QList<int> &shareTypes,
                         const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock)
    : PZShareView(frame)
{
    m_actionBlock = std::move(actionBlock);
    // Must come before initUI(), which reads the items once to size the panel and build the cells.
    m_items = PZShareItem::itemsWithShareTypes(shareTypes) + customShareTypes;
    initUI();
}

void PZShareView::initUI()
{
    // A second call would otherwise stack another grid on the first and append its cells to
    // m_cells again.
    if (m_contentCollectionView)
        return;
    const int itemWidth = int(std::lround(UIScreen_PZ::rateWidth(81)));
    const int itemHeight = int(std::lround(UIScreen_PZ::rateHeight(91)));
    const int inset = int(std::lround(UIScreen_PZ::rateWidth(25.1)));
    const int count = int(m_items.size());
    // Rounds up to whole rows: 7 items give (7 + 3) / 4 = 2 and 9 give 3. An empty list still gets
    // the height of one row.
    const int rows = count <= kPZShareColumns ? 1 : (count + kPZShareColumns - 1) / kPZShareColumns;
    // The 51 covers the side margins, about twice the inset. If the scaled sizes equal the plain
    // numbers, the width is 4 * 81 + 51 = 375, and two rows are 2 * 91 + 12 = 194 high.
    const QSize size(kPZShareColumns * itemWidth + int(std::lround(UIScreen_PZ::rateWidth(51))),
                     rows * itemHeight + int(std::lround(UIScreen_PZ::rateHeight(12))));
    // The origin stays; the sheet lays the panel out by its height.
    setGeometry(QRect(pos(), size));
    resize(size);
    m_contentCollectionView = new QWidget(this);
    m_contentCollectionView->setObjectName(QStringLiteral("contentCollectionView"));
    m_contentCollectionView->setGeometry(0, 0, size.width(), size.height());
    UIView_PZ::setBackgroundColor(m_contentCollectionView, QBrush(Qt::white));
    for (int i = 0; i < count; ++i) {
        // Fills row by row: item 5 lands in column 1 of row 1, so with a cell of 81 by 91 and an
        // inset of 25 it sits at x 106, y 91.
        auto *cell = new PZShareItemCell(QRectF(inset + (i % kPZShareColumns) * itemWidth,
                                                (i / kPZShareColumns) * itemHeight, itemWidth, itemHeight),
                                         m_contentCollectionView);
        cell->update(m_items.at(i).image, m_items.at(i).title);
        // The block is read at tap time, so setActionBlock also affects cells already built. The
        // position is captured by value, and it counts built-in and custom items together.
        connect(cell, &QAbstractButton::clicked, this, [this, i] {
            if (m_actionBlock)
                m_actionBlock(i);
        });
        m_cells.append(cell);
    }
}

PZShareView *PZShareView::sheetShareWithActionBlock(ActionBlock actionBlock)
{
    return sheetShareWithShareTypes(pzShareDefaultTypes(), std::move(actionBlock));
}

PZShareView *PZShareView::sheetShareWithShareTypes(const QList<int> &shareTypes, ActionBlock actionBlock)
{
    return sheetShareWithShareTypes(shareTypes.isEmpty() ? pzShareDefaultTypes() : shareTypes, QList<PZShareItem>(),
                                    std::move(actionBlock));
}

PZShareView *PZShareView::sheetShareWithShareTypes(const QList<int> &shareTypes,
                                                   const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock)
{
    // A target closes the sheet with its own position; the cancel bar and the backdrop report -2.
    auto holder = std::make_shared<QPointer<PZAlertController>>();
    // The panel has to exist before the sheet that shows it, so its block reaches the sheet
    // through the holder, filled in further down. The isDismissing() check keeps a second tap
    // during closing from changing the chosen position. Replacing this block with setActionBlock
    // on the returned panel would stop taps from closing the sheet.
    auto *view = new PZShareView(QRectF(0, 0, 0, 0), shareTypes, customShareTypes, [holder](int index) {
        if (*holder && !(*holder)->isDismissing()) {
            (*holder)->setActionIndex(index);
            (*holder)->dismissSheetView();
        }
    });
    PZAlertController *sheet = PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(QStringLiteral("快去分享吧~")), view, QStringLiteral("取消"), QString(),
        [actionBlock](PZButton *, int index) {
            // Only positions from 0 up are choices; every negative index from the sheet becomes
            // kCancelActionIndex.
            if (actionBlock)
                actionBlock(index >= 0 ? index : kCancelActionIndex);
        });
    *holder = sheet;
    pzSharePresented() = view;
    return view;
}

PZShareView *PZShareView::presented() { return pzSharePresented(); }

#include "moc_PZShareView.cpp"
