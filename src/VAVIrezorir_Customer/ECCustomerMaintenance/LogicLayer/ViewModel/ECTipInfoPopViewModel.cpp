/*
 * Asks for the information of one cyclic task and turns the answer's "info" list into rows. The
 * answer's shape is checked first; then the static rowsOfAnswer builds the rows, which are stored
 * before success is reported, so the completion can read them at once. A refused or failed answer
 * leaves the earlier rows in place.
 */
#include "ECTipInfoPopViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECTipInfoPopViewModel::ECTipInfoPopViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<QNBaseModelPtr> ECTipInfoPopViewModel::rowsOfAnswer(const QJsonValue &data)
{
    QList<QNBaseModelPtr> rows;
    // Qt reads a missing or wrongly typed value as an empty object or array, so such data gives no
    // rows here instead of an error. Telling the two apart is left to the caller's check.
    const QJsonArray info = data.toObject().value(QStringLiteral("info")).toArray();
    for (const QJsonValue &entry : info) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        auto row = std::make_shared<ECTipInfoPopRowModel>();
        // The whole object is kept, so fields other than the two texts stay within reach of
        // whoever shows the row.
        row->dict = object.toVariantMap();
        row->key = QNModelMapper::textOf(object.value(QStringLiteral("key")));
        row->value = QNModelMapper::textOf(object.value(QStringLiteral("value")));
        rows.append(row);
    }
    return rows;
}

void ECTipInfoPopViewModel::requestTipDataWithCompletion(std::function<void(bool success)> completion)
{
    // cyclicQuestId is read when the request is built, so it must be set before this call; a later
    // change does not touch a request already under way.
    QPointer<ECTipInfoPopViewModel> self(this);
    ECService::postWithLumexorUrl(
        kQuestInfoApi, requestVCName(), {{QStringLiteral("cyclicQuestId"), cyclicQuestId}},
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The tip is its label and value rows (a row without its label shows an empty one):
            // anything else is told and the pop-up shows no rows made of it.
            static const QNModelShape::Needs row{{}, {}, {}};
            const QJsonValue info = response.data.toObject().value(QStringLiteral("info"));
            // An empty object passes and gives no rows, while an "info" that is a text or a number
            // is refused. isArray is tested before the rows are looked at.
            if (!response.data.isObject() || !(QNJsonRead::absent(info) || (info.isArray() && QNModelShape::rowsMeet(info, row)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("任务说明数据有误，请稍后重试"), 2, true, {});
                if (completion)
                    completion(false);
                return;
            }
            // The list is replaced, not extended, so asking twice does not double the rows.
            self->setDataList(rowsOfAnswer(response.data));
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self)
                return;
            if (completion)
                completion(false);
        });
}

#include "moc_ECTipInfoPopViewModel.cpp"
