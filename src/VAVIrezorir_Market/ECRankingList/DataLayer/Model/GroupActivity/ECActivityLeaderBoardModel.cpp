/*
 * Builds the tree depth first: the mapper fills a node's own properties, then its child array is
 * walked and the same function is called for the children.
 */
#include "ECActivityLeaderBoardModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

ECActivityLeaderBoardModelPtr ECActivityLeaderBoardModel::fromJson(const QJsonObject &json)
{
    auto node = std::make_shared<ECActivityLeaderBoardModel>(QNModelMapper::map<ECActivityLeaderBoardModel>(json));
    const QJsonValue children = json.value(QStringLiteral("subList"));
    if (children.isArray()) {
        for (const QJsonValue &child : children.toArray()) {
            // Entries that are no objects are skipped.
            if (child.isObject())
                node->subList.append(fromJson(child.toObject()));
        }
    }
    return node;
}

#include "moc_ECActivityLeaderBoardModel.cpp"
