#pragma once
// The new-retail goods filter's state: the server's conditions, the merchant's choice in each
// (at most one item per condition; an item with sub-conditions only with one of them), the
// header texts, and the hand-back into the condition list the goods manager shares with its
// lists. That list is rewritten in place only on reset or confirm. One per filter page, which
// the manager keeps, so the choices live as long as the manager. Main thread.

#include "ECNRGoodsFiliterCondition.h"
#include "ECNRGoodsFiliterItemModel.h"
#include "ECNRGoodsFiliterListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class ECNRGoodsFiliterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *FilterConditionsPath = "ec/goods/getFilterConditions";
    static constexpr const char *SubConditionsPath = "ec/goods/getSubConditions";

    using Positions = QList<qint64>;
    using SuccessBlock = std::function<void(const QVariant &value)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECNRGoodsFiliterViewModel(QObject *parent = nullptr);

    bool hasRequested = false;
    bool hasRequestSuccessed = false;
    // The manager's shared list; none until it is set (then nothing is written).
    ECNRGoodsFiliterConditionListPtr filiterConditionList;
    ECNRGoodsFiliterItemModelPtr selectItemModel;
    qint64 selectSection = 0;
    qint64 selectItemIndex = 0;

    QList<ECNRGoodsFiliterListModelPtr> conditions() const;
    ECNRGoodsFiliterListModelPtr conditionAt(qint64 section) const;

    // The success block gets a null value.
    void requestFiliterListSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // The sub-conditions of selectItemModel, stored in that item. Only the latest request
    // answers: an earlier one still on its way is dropped.
    void getSubConditionsSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);

    // A plain tap on item `itemIndex` of condition `section`, and a sub-condition confirmed for
    // it: the chip positions to redraw, an empty list when sub-conditions are needed, or none.
    std::optional<Positions> clickFiliterItem(qint64 section, qint64 itemIndex);
    std::optional<Positions> subFiliterSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section,
                                                    qint64 itemIndex);
    // The choice rule both go through.
    std::optional<Positions> filiterHandleSubItemModel(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section,
                                                       qint64 itemIndex);

    QString getTitle(qint64 section) const;
    QString getSubTitleSection(qint64 section, qint64 itemIndex);
    QString getSubTitleSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);

    void resetFiliterHasSelected();
    ECNRGoodsFiliterConditionList getFilterList() const;
    // Empties the shared list, appends getFilterList(); true when the list then holds anything.
    bool setFiliterList();

private:
    QNLatestRequest m_listRequests;
    QNLatestRequest m_subRequests;
};
