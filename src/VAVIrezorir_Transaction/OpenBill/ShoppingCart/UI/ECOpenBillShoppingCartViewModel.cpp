/*
 * Turns the state of the cart singleton into typed rows in one synchronous pass. loadDatas waits
 * for the singleton to update its cart and then runs readyForShoppingCartData, which can also be
 * called alone when the cart has already changed. That pass copies the cart, appends the sections
 * in display order and finally flattens them for the base class, so sections() and the flat list
 * refer to the same row objects.
 */
#include "ECOpenBillShoppingCartViewModel.h"

#include "ECOpenBillGoodsSingleton.h"

#include <QPointer>

ECOpenBillShoppingCartViewModel::ECOpenBillShoppingCartViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOpenBillShoppingCartViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock)
{
    QPointer<ECOpenBillShoppingCartViewModel> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->updateShoppingCartStatusWithRequestVC(
        requestVCName(), [self, completeBlock](bool) {
            // If the view model is destroyed while the request runs, the reply is dropped and
            // completeBlock is not called.
            if (!self)
                return;
            self->readyForShoppingCartData();
            if (completeBlock)
                completeBlock(false);
        });
}

void ECOpenBillShoppingCartViewModel::readyForShoppingCartData()
{
    using Cell = ECOpenBillShoppingCartAdaptCellModel;
    using Rule = ECOpenBillShoppingCartActivityRuleModel;
    m_sections.clear();
    m_totalGoodsCount = 0;
    m_rowHeights.beginRebuild();
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    // A copy, so responseModel() keeps matching the built rows even if the singleton's cart
    // changes before the next rebuild.
    m_responseModel = cart->shpppingCartModel;

    // This section exists only with a bound customer and then shifts the others by one, so an
    // index into m_sections is not an index into activityGroupList.
    if (cart->customerWid() != 0) {
        auto row = std::make_shared<Cell>();
        row->buyerInfo = *cart->customerInfo;
        row->setCellStyle(Cell::CustomerRow);
        m_sections.append({row});
    }
    if (m_responseModel) {
        for (const ECOpenBillShoppingCartActivityGroupModel &group : m_responseModel->activityGroupList) {
            QList<Row> section;
            const Rule &rule = group.activityRule;
            if (group.enjoyDiscountStatus != 0 && !rule.ruleContent.isEmpty()) {
                auto header = std::make_shared<Cell>();
                header->headerLeftTitle = rule.ruleContent;
                header->headerActivityRule = rule;
                header->groupModel = group;
                // The suit test comes before the status tests, so a suit keeps its own header
                // whether or not its threshold is met. A whole set bought twice reads "共2套，修改数量".
                // For other activities status 1 offers "去凑单", 2 offers "继续添加", and any other
                // non-zero status leaves the right side without text.
                if (rule.activityType == Rule::SuitType) {
                    if (rule.subActivityType == Rule::WholeSetSuit) {
                        header->setCellStyle(Cell::WholeSetSuitHeaderRow);
                        header->headerRightTitle = QStringLiteral("共%1套，修改数量").arg(group.activityGroupBuyNum);
                    } else if (rule.subActivityType == Rule::FlexibleSuit) {
                        header->setCellStyle(Cell::FlexibleSuitHeaderRow);
                        header->headerRightTitle = QStringLiteral("继续添加");
                    }
                    // Another suit kind has no row kind: the page shows it as an empty row.
                } else if (group.enjoyDiscountStatus == 1) {
                    header->setCellStyle(Cell::HeaderThresholdNotMetRow);
                    header->headerRightTitle = QStringLiteral("去凑单");
                } else if (group.enjoyDiscountStatus == 2) {
                    header->setCellStyle(Cell::HeaderThresholdMetRow);
                    header->headerRightTitle = QStringLiteral("继续添加");
                } else {
                    header->setCellStyle(Cell::HeaderRow);
                }
                section.append(header);
            }
            for (const ECOpenBillShoppingCartSingleGoodsModel &line : group.goodsList) {
                auto row = std::make_shared<Cell>();
                row->setGoodsInfo(line);
                row->setCellStyle(Cell::ValidGoodsRow);
                section.append(row);
            }
            m_totalGoodsCount += group.goodsList.size();
            // Appended even when it has neither header nor lines, so every group has a section.
            m_sections.append(section);
        }
        if (!m_responseModel->invalidGoodsList.isEmpty()) {
            QList<Row> section;
            auto header = std::make_shared<Cell>();
            header->setCellStyle(Cell::InvalidHeaderRow);
            header->headerLeftTitle = QStringLiteral("失效商品");
            header->headerRightTitle = QStringLiteral("清空失效商品");
            section.append(header);
            for (const ECOpenBillShoppingCartSingleGoodsModel &line : m_responseModel->invalidGoodsList) {
                auto row = std::make_shared<Cell>();
                row->setGoodsInfo(line);
                row->setCellStyle(Cell::InvalidGoodsRow);
                section.append(row);
            }
            m_sections.append(section);
        }
        // Depends on the model's own totalGoodsNum, not on m_totalGoodsCount, which leaves out the
        // invalid lines.
        if (m_responseModel->totalGoodsNum > 0) {
            auto clear = std::make_shared<Cell>();
            clear->setCellStyle(Cell::ClearRow);
            m_sections.append({clear});
        }
    }
    // Handed over last, when sections and count are complete. Only the shared pointers are copied,
    // so a change to a row shows in both lists.
    QList<QNBaseModelPtr> rows;
    for (const QList<Row> &section : m_sections) {
        for (const Row &row : section)
            rows.append(row);
    }
    setDataList(rows);
}

#include "moc_ECOpenBillShoppingCartViewModel.cpp"
