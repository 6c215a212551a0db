/*
 * Lays out a title, an empty-state view and a three-column grid of goods tiles on the cell's
 * content view. The static size functions work from the screen width alone, so the table can ask
 * for a row height before any cell exists. A non-empty list rebuilds the grid from the stored
 * goods. The tiles are not kept in a member but found again among the content view's direct
 * children.
 */
#include "ECWorkBenchHotGoodsCell.h"

#include "QNRoundedBox.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECWorkBenchHotGoodsItem.h"
#include "ECWorkBenchNoDataView.h"
#include "QNScreen.h"

#include <QLabel>
#include <cmath>

namespace {
constexpr double kHotGoodsGridTop = 40;
constexpr double kHotGoodsGap = 10;
constexpr double kHotGoodsBottom = 10;
} // namespace

ECWorkBenchHotGoodsCell::ECWorkBenchHotGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECGuideWorkBenchStyle;
    QWidget *content = contentView();
    content->setObjectName(QStringLiteral("hotGoodsCard"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#hotGoodsCard { background: %1; }").arg(css(kCardBackground)));
    m_titleLabel = new QLabel(QStringLiteral("热销商品"), content);
    m_titleLabel->setFont(semibold(15));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_four"))));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_noDataView = new ECWorkBenchNoDataView(content);
    m_noDataView->setTitleStr(QStringLiteral("暂无热销商品"));
    m_noDataView->setObjectName(QStringLiteral("hotGoodsEmpty"));
    QNRoundedBox::apply(m_noDataView, {10, QColor(), kHairline, QColor(css(kCardBorder)), true});
    m_noDataView->hide();
    layoutCard();
}

QList<ECWorkBenchHotGoodsItem *> ECWorkBenchHotGoodsCell::items() const
{
    return contentView()->findChildren<ECWorkBenchHotGoodsItem *>(QString(), Qt::FindDirectChildrenOnly);
}

double ECWorkBenchHotGoodsCell::tileWidth()
{
    // The 40 is the 10 margin on each side plus the two gaps of 10 between three columns: a 400
    // wide screen gives tiles of 120.
    return (QNScreen::mainScreenWidth() - 40) / 3;
}

double ECWorkBenchHotGoodsCell::tileHeight()
{
    // The square picture takes the width. The 83 below it is 8 + 16 for the name, 5 + 16 for the
    // ranking, 8 of space and the 30 high button, so it must change along with the tile's own
    // layout.
    return tileWidth() + 83;
}

double ECWorkBenchHotGoodsCell::cellHeightForCount(int count)
{
    if (count <= 0)
        return 130;
    const int rows = (count + 2) / 3;
    const double designed = rows == 1 ? 270 : 480;
    // On a 400 wide screen a tile is 203 high: one row needs 253 and gets 270, two need 466 and
    // get 480, three need 679 and get just that.
    const double needed = kHotGoodsGridTop + rows * tileHeight() + (rows - 1) * kHotGoodsGap + kHotGoodsBottom;
    return std::max(designed, std::ceil(needed));
}

void ECWorkBenchHotGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void ECWorkBenchHotGoodsCell::layoutCard()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(10, 10, screenWidth / 2, 15);
    m_noDataView->setGeometry(10, 10 + 15 + 15, screenWidth - 20, 80);
}

void ECWorkBenchHotGoodsCell::setGoosList(const QList<ECGuiWorkBenchHotGoodInfoModel> &list, bool read)
{
    m_goosList = list;
    // "暂无热销商品" only for a list the server sent empty, not for one never read.
    m_noDataView->setVisible(list.isEmpty() && read);
    if (!list.isEmpty())
        reloadGoodsList();
}

void ECWorkBenchHotGoodsCell::reloadGoodsList()
{
    // items() returns a list of its own, so deleting the tiles does not disturb the loop.
    for (ECWorkBenchHotGoodsItem *old : items())
        delete old;
    const double w = tileWidth();
    const double h = tileHeight();
    for (int i = 0; i < m_goosList.size(); ++i) {
        const int column = i % 3;
        const int row = i / 3;
        // Each place is rounded from the exact width, so the fractions do not add up across
        // columns: with w near 111.67 the tiles start at 10, 132 and 253.
        const QRect frame(int(std::lround(10 + column * (w + kHotGoodsGap))),
                          int(std::lround(kHotGoodsGridTop + row * (h + kHotGoodsGap))), int(w), int(h));
        auto *tile = new ECWorkBenchHotGoodsItem(frame, contentView());
        tile->setInfoModel(m_goosList.at(i));
        tile->show();
    }
}

#include "moc_ECWorkBenchHotGoodsCell.cpp"
