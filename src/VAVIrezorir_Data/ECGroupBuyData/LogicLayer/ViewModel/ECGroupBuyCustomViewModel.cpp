#include "ECGroupBuyCustomViewModel.h"

#include "ECGroupBuyCustomModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>

ECGroupBuyCustomViewModel::ECGroupBuyCustomViewModel(QObject *parent) : ECGroupBuyRankViewModel(parent) {}

void ECGroupBuyCustomViewModel::addChosenOption(QVariantMap &params, QVariantMap &) const
{
    if (const ECGroupBuyGoodsSortModelPtr option = chosenOption()) {
        params.insert(QStringLiteral("orderBy"),
                      QVariantList{QVariantMap{{QStringLiteral("field"), option->code},
                                               {QStringLiteral("sort"), option->sort}}});
    }
}

QList<QNBaseModelPtr> ECGroupBuyCustomViewModel::rowsOf(const QJsonObject &data) const
{
    QList<QNBaseModelPtr> rows;
    for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
        if (row.isObject())
            rows.append(std::make_shared<ECGroupBuyCustomModel>(QNModelMapper::map<ECGroupBuyCustomModel>(row.toObject())));
    }
    return rows;
}

void ECGroupBuyCustomViewModel::takeFirstAnswer(const QJsonObject &data)
{
    myCustomDes.clear();
    for (const QJsonValue &text : data.value(QStringLiteral("myCustomDes")).toArray())
        myCustomDes.append(QNModelMapper::textOf(text));
}

#include "moc_ECGroupBuyCustomViewModel.cpp"
