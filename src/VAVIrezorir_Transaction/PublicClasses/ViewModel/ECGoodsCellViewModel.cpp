/*
 * Maps an order line onto display texts through a chain of fallbacks, then adds up a row height
 * from the outcome. cellHeight always fills first through setGoodsModel, because the height
 * depends on which line the warehouse text ended up in. Both work on one ECGoodsCellModel that
 * stays alive between fills, so a field that a branch does not assign keeps its earlier value
 * until resetCellModel is called.
 */
#include "ECGoodsCellViewModel.h"

#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "QNString.h"

namespace {
// Colours of the price texts.
constexpr const char *kGoodsCellGreyHex = "8A8A8F";
constexpr const char *kGoodsCellDarkHex = "111111";
constexpr const char *kGoodsCellStatusId = "kAssist_one";

// A string that does not parse as a colour gives black.
QColor goodsCellHex(const char *hex)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(hex)).value_or(QColor(Qt::black));
}

bool goodsCellEmpty(const QString &text) { return QNString::isEmpty(text); }

constexpr double kGoodsCellBaseHeight = 80;
constexpr double kGoodsCellFooterHeight = 40;
constexpr double kGoodsCellGap = 2;
constexpr double kGoodsCellMessageHeight = 45;
constexpr double kGoodsCellWarehouseHeight = 26;
} // namespace

ECGoodsCellViewModel::ECGoodsCellViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// The reference is valid only until resetCellModel, which destroys the object behind it.
ECGoodsCellModel &ECGoodsCellViewModel::cellModel()
{
    if (!m_cellModel)
        m_cellModel.emplace();
    return *m_cellModel;
}

void ECGoodsCellViewModel::setGoodsModel(const ECOrderGoodsModel &goods)
{
    goodsModel = goods;
    ECGoodsCellModel &cell = cellModel();
    cell.cellType = cellType;
    cell.imageURL = goods.imageUrl;
    cell.tags = goods.tagInfo->usesTag();
    cell.title = goods.goodsTitle;

    isShowskuCombination = isShowskuCombination && store.bisSignType == 1
                           && goods.productType == 2;
    // The warehouse is hidden from the display only; the line keeps its own value.
    const QString warehouse = showWarehouse ? goods.warehouseName(store.bisSignType) : QString();
    isShowsCustomMade = isShowsCustomMade && goods.customMade;

    // A code of "0" counts as no code.
    const bool hasCode = !goodsCellEmpty(goods.skuCode) && goods.skuCode != QLatin1String("0");
    const bool special = isShowskuCombination || isShowsCustomMade;
    // Texts move up so that the SKU line is not left blank while another has content. With code
    // A1, no SKU name and warehouse W, the SKU line shows W and the code keeps its own line;
    // without a warehouse the SKU line shows the code.
    if (hasCode) {
        cell.skuCode = QStringLiteral("编码:%1").arg(goods.skuCode);
        // A combination or custom-made line keeps its SKU line even when the name is empty, so the
        // warehouse stays in its own line.
        if (special || !goodsCellEmpty(goods.skuName)) {
            cell.specification = goods.skuName;
            cell.warehouseName = warehouse;
        } else if (!goodsCellEmpty(warehouse)) {
            cell.specification = warehouse;
            cell.warehouseName = QString();
        } else {
            // The code moves up into the SKU line.
            cell.specification = cell.skuCode;
            cell.warehouseName = QString();
            cell.skuCode = QString();
        }
    } else if (special || !goodsCellEmpty(goods.skuName)) {
        cell.specification = goods.skuName;
        cell.warehouseName = warehouse;
    } else {
        cell.specification = warehouse;
        cell.warehouseName = QString();
    }

    // Without a quantity the text is null, not a bare "x".
    cell.goodsCount = goodsCellEmpty(goods.skuNum) ? QString() : QStringLiteral("x%1").arg(goods.skuNum);
    cell.rightsStatus = goods.rightsStatus != 0;

    const ECOrderTagInfoModel &tagInfo = *goods.tagInfo;
    // A substitute price text wins over points, and points win over plain money. For a line with
    // 100 points the price text is "+100积分" and the money moves to the integral text.
    if (showMoney) {
        const QString money = store.currencySign
                              + QNString::decimalNumberWithDouble(goods.skuAmount);
        if (tagInfo.insteadPrice) {
            cell.priceColor = goodsCellHex(kGoodsCellDarkHex);
            cell.price = tagInfo.insteadPriceDes;
        } else {
            cell.integralColor = goodsCellHex(kGoodsCellGreyHex);
            cell.priceColor = goodsCellHex(kGoodsCellGreyHex);
            if (goods.point != 0) {
                cell.price = QStringLiteral("+%1积分").arg(goods.point);
                cell.integral = money;
            } else {
                cell.price = money;
                cell.integral = QString();
            }
        }
        cell.rightsStatusName = goods.rightsStatusName;
    } else if (!goods.rightsStatusName.isEmpty()) {
        // With money hidden, the after-sale status takes the price's place, and a substitute price
        // moves to the integral text.
        cell.priceColor = PZThemeManager::tm_colorWithID(QString::fromLatin1(kGoodsCellStatusId));
        cell.price = goods.rightsStatusName;
        if (tagInfo.insteadPrice) {
            cell.integralColor = goodsCellHex(kGoodsCellDarkHex);
            cell.integral = tagInfo.insteadPriceDes;
        } else {
            cell.integral = QString();
        }
    } else if (tagInfo.insteadPrice) {
        cell.priceColor = goodsCellHex(kGoodsCellDarkHex);
        cell.price = tagInfo.insteadPriceDes;
    } else {
        cell.price = QString();
    }
}

// A negative cellHeight on the line means not yet measured. An ordinary first row of two with a
// message and a footer gives 80 + 45 + 40 + 2 = 167. A cached height is returned whatever the
// switches say now, so a caller that changes them has to make it negative again.
double ECGoodsCellViewModel::cellHeight(ECOrderGoodsModel &goods, const QNIndexPath &index, qint64 maxCount)
{
    cellModel().indexPath = index;
    setGoodsModel(goods);
    if (goods.cellHeight >= 0)
        return goods.cellHeight;

    const bool hasMessage = goods.hasGoodsMessage() && showGoodsMessage;
    const bool footer = goods.rightsStatus != 0 && showBottomRight;
    // The gap separates rows, so the last row and a single row have none.
    const bool gap = maxCount > 1 && index.row + 1 != maxCount;
    double height = kGoodsCellBaseHeight;
    // A message and a warehouse line never both add height: the message wins, and virtual goods
    // get no height for a warehouse at all.
    if (goods.goodsType != kVirtualGoodsType) {
        if (hasMessage)
            height += kGoodsCellMessageHeight;
        else if (!goodsCellEmpty(cellModel().warehouseName) && showWarehouse)
            height += kGoodsCellWarehouseHeight;
    } else if (hasMessage) {
        height += kGoodsCellMessageHeight;
    }
    if (footer)
        height += kGoodsCellFooterHeight;
    if (gap)
        height += kGoodsCellGap;
    goods.cellHeight = height;
    // The stored copy was taken before the height was known, so it gets the value too.
    if (goodsModel)
        goodsModel->cellHeight = height;
    return height;
}

// Repeats the tests of setGoodsModel on the given line, so the answer does not need a fill first.
bool ECGoodsCellViewModel::showLoadwarehouseName(const ECOrderGoodsModel &goods) const
{
    const bool combination = store.bisSignType == 1 && isShowskuCombination
                             && goods.productType == 2;
    const bool customMade = isShowsCustomMade && goods.customMade;
    if (combination || customMade)
        return !goodsCellEmpty(goods.warehouseName(store.bisSignType));
    return !goodsCellEmpty(goods.skuCode) && goods.skuCode != QLatin1String("0") && !goodsCellEmpty(goods.skuName);
}

#include "moc_ECGoodsCellViewModel.cpp"
