#include "PZShareView.h"

#include "PZAlertController.h"
#include "PZSheetItem.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <memory>

namespace {
// Indexed by the share type's number: title and picture.
const QList<std::pair<QString, QString>> &pzShareBuiltIns()
{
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
        if (type < 0 || type >= int(pzShareBuiltIns().size()))
            continue;
        const auto &builtIn = pzShareBuiltIns().at(type);
        items.append(itemWithTitle(builtIn.first, QNImageAsset::imageNamed(builtIn.second)));
    }
    return items;
}

PZShareItemCell::PZShareItemCell(const PZShareItem &item, QWidget *parent)
    : QAbstractButton(parent)
    , m_image(item.image)
{
    setText(item.title);
    setCursor(Qt::PointingHandCursor);
}

void PZShareItemCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    const int side = int(std::lround(UIScreen_PZ::rateWidth(44)));
    const int top = int(std::lround(UIScreen_PZ::rateHeight(12)));
    const QRect imageRect((width() - side) / 2, top, side, side);
    if (!m_image.isNull())
        painter.drawImage(imageRect, m_image);
    painter.setFont(UIFont_PZ::barndFont(11));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, imageRect.bottom() + 1 + 8, width(), 15), Qt::AlignCenter, text());
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 20));
}

PZShareView::PZShareView(const QList<int> &shareTypes, const QList<PZShareItem> &customShareTypes,
                         ActionBlock actionBlock, QWidget *parent)
    : QWidget(parent)
    , m_actionBlock(std::move(actionBlock))
{
    m_items = PZShareItem::itemsWithShareTypes(shareTypes) + customShareTypes;
    const int itemWidth = int(std::lround(UIScreen_PZ::rateWidth(81)));
    const int itemHeight = int(std::lround(UIScreen_PZ::rateHeight(91)));
    const int inset = int(std::lround(UIScreen_PZ::rateWidth(25.1)));
    const int count = int(m_items.size());
    const int rows = count <= kPZShareColumns ? 1 : (count + kPZShareColumns - 1) / kPZShareColumns;
    setFixedSize(kPZShareColumns * itemWidth + int(std::lround(UIScreen_PZ::rateWidth(51))),
                 rows * itemHeight + int(std::lround(UIScreen_PZ::rateHeight(12))));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    for (int i = 0; i < count; ++i) {
        auto *cell = new PZShareItemCell(m_items.at(i), this);
        cell->setGeometry(inset + (i % kPZShareColumns) * itemWidth, (i / kPZShareColumns) * itemHeight, itemWidth,
                          itemHeight);
        connect(cell, &QAbstractButton::clicked, this, [this, i] {
            if (m_actionBlock)
                m_actionBlock(i);
        });
        m_cells.append(cell);
    }
}

PZShareView *PZShareView::sheetShareWithShareTypes(const QList<int> &shareTypes,
                                                   const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock)
{
    // A target closes the sheet with its own position; the cancel bar and the backdrop report -2.
    auto holder = std::make_shared<QPointer<PZAlertController>>();
    auto *view = new PZShareView(shareTypes, customShareTypes, [holder](int index) {
        if (*holder && !(*holder)->isDismissing()) {
            (*holder)->setActionIndex(index);
            (*holder)->dismissSheetView();
        }
    });
    PZAlertController *sheet = PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(QStringLiteral("快去分享吧~")), view, QStringLiteral("取消"), QString(),
        [actionBlock](QWidget *, int index) {
            if (actionBlock)
                actionBlock(index >= 0 ? index : kCancelActionIndex);
        });
    *holder = sheet;
    pzSharePresented() = view;
    return view;
}

PZShareView *PZShareView::presented() { return pzSharePresented(); }
