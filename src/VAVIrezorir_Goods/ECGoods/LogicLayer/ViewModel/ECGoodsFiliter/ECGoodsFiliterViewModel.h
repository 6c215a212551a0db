#pragma once
// The goods filter's data: the server's filter conditions, the user's choice in each (at most
// one option per condition; for an option with a second level exactly one of its
// sub-conditions), the texts beside the titles, and the output list the goods list queries
// send. The output list belongs to the hosting page and is rewritten in place only on reset or
// confirm, so every list holding it sees the new content. One per filter page, which keeps it
// (and so the choices) for its own lifetime. Main thread.

#include "ECGoodsFiliterItemModel.h"
#include "ECGoodsFiliterListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsFiliterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *FilterConditionsPath = "ec/goods/getFilterConditions";

    using Positions = QList<qint64>;
    using SuccessBlock = std::function<void()>;
    using MessageError = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGoodsFiliterViewModel(QObject *parent = nullptr);

    // Set once the conditions request has answered, with success or failure.
    bool hasRequested = false;
    // The host's output list; none until the host sets it (then nothing is written).
    std::shared_ptr<QVariantList> filiterConditionList;

    QList<ECGoodsFiliterListModelPtr> conditions() const;
    ECGoodsFiliterListModelPtr conditionAt(qint64 section) const;

    void requestFiliterListSuccessBlock(SuccessBlock successBlock, MessageError errorBlock);

    // A tap on option `itemIndex` of condition `section`: the option positions to redraw; an
    // empty list when the option's second level is to open; none for a position that is no
    // option.
    std::optional<Positions> clickFiliterItem(qint64 section, qint64 itemIndex);
    // Sub-condition `subModel` chosen under that option: the positions to redraw, or none.
    std::optional<Positions> subFiliterSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);
    // The choice rule both go through.
    std::optional<Positions> filiterHandleSubItemModel(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);

    QString getTitle(qint64 section) const;
    QString getSubTitleSection(qint64 section, qint64 itemIndex);
    QString getSubTitleSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);

    void resetFiliterHasSelected();
    bool setFiliterList();
    QVariantList getFilterList() const;

private:
    QNLatestRequest m_requests;
};
