/*
 * Fetches the second-level options of one filter option and keeps their selected marks in step
 * with the chosen one. A checked answer is stored in the option it was requested for; a tapped row
 * becomes the choice of itemModel. Both paths end in setDefaultSelectedItem(), which rewrites the
 * marks. itemModel has to be set first, as otherwise the fetch and the tap return without effect
 * and neither block runs.
 */
#include "ECGoodsFiliterSubViewModel.h"

#include "ECGoodsFiliterSubModel.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECGoodsFiliterSubViewModel::ECGoodsFiliterSubViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGoodsFiliterSubViewModel::getSubConditionsSuccessBlock(SuccessBlock successBlock, MessageError errorBlock)
{
    if (!itemModel)
        return;
    const ECGoodsFiliterItemModelPtr option = itemModel;
    const QVariantMap params{{QStringLiteral("type"), option->type}, {QStringLiteral("id"), option->itemId}};
    QPointer<ECGoodsFiliterSubViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SubConditionsPath), requestVCName(), params,
        [self, option, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Options of their kind, chosen by their ids and shown by their titles as written.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("subConditionList.title")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("subConditionList"));
            // An answer without data, or with the list missing or null, passes this check; data
            // that is no object, or a list of another kind such as a string, does not.
            if ((response.hasData() && !response.data.isObject()) || (!list.isArray() && !list.isUndefined() && !list.isNull())
                || !QNModelShape::meets(response.data.toObject(), needs)
                || (list.isArray() && !QNModelShape::rowsFit(list, ECGoodsFiliterItemModel::staticMetaObject))) {
                // Nothing stored: the next opening asks again.
                const QString message = QStringLiteral("筛选条件数据格式错误");
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            option->subModelList = ECGoodsFiliterSubModel::fromJson(response.data.toObject()).subConditionList;
            self->setDefaultSelectedItem(option->subModelList);
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsFiliterSubViewModel::setSelectedStatus(qint64 row)
{
    // With three sub-conditions rows 0 to 2 are taken; -1 or 3 leaves the earlier choice as it
    // was.
    if (!itemModel || row < 0 || row >= itemModel->subModelList.size())
        return;
    itemModel->subSelectedModel = itemModel->subModelList.at(row);
    setDefaultSelectedItem(itemModel->subModelList);
}

void ECGoodsFiliterSubViewModel::setDefaultSelectedItem(const QList<ECGoodsFiliterItemModelPtr> &list)
{
    const ECGoodsFiliterItemModelPtr chosen = itemModel ? itemModel->subSelectedModel : nullptr;
    // Compared by isSameChoice(), not by pointer, so a choice held in another object can still
    // mark its row. With no choice every mark is cleared.
    for (const ECGoodsFiliterItemModelPtr &item : list)
        item->isSelected = chosen && item->isSameChoice(*chosen);
}

#include "moc_ECGoodsFiliterSubViewModel.cpp"
