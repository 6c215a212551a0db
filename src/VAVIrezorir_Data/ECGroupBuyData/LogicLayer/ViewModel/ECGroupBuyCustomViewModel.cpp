/*
 * Supplies the steps that the base ranking leaves open, in the order its loader uses them.
 * addChosenOption completes the outgoing request; once an answer is back, readable decides whether
 * it is accepted, takeFirstAnswer runs while the list is not yet loaded, and rowsOf turns the page
 * into models for the base to append. Paging, the keyword and dropping overtaken answers stay with
 * the base.
 */
#include "ECGroupBuyCustomViewModel.h"

#include "ECGroupBuyCustomModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>

ECGroupBuyCustomViewModel::ECGroupBuyCustomViewModel(QObject *parent) : ECGroupBuyRankViewModel(parent) {}

// The order goes at the top level of the request, so the nested query map is left alone. Without a
// valid choice, as before the first options arrive, no orderBy is sent.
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
    // Emptied first, so that a repeated call replaces the texts instead of doubling them.
    myCustomDes.clear();
    for (const QJsonValue &text : data.value(QStringLiteral("myCustomDes")).toArray())
        myCustomDes.append(QNModelMapper::textOf(text));
}

bool ECGroupBuyCustomViewModel::readable(const QJsonValue &data) const
{
    // The rows' texts plain; a row without a field shows it empty.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList")},
        {QStringLiteral("totalCount")},
        {QStringLiteral("pageList.nickName"), QStringLiteral("pageList.contributeAmount"), QStringLiteral("pageList.shareTimes"),
         QStringLiteral("pageList.rightsTimes")}};
    return QNModelShape::readableRows<ECGroupBuyCustomModel>(data, QStringLiteral("pageList"), needs);
}

QString ECGroupBuyCustomViewModel::malformedMessage() const
{
    return QStringLiteral("客户排行数据有误，请稍后重试");
}

#include "moc_ECGroupBuyCustomViewModel.cpp"
