#include "ECRightsSearchViewModel.h"

#include "QNModelMapper.h"

ECRightsSearchViewModel::ECRightsSearchViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsSearchViewModel::~ECRightsSearchViewModel() = default;

ECOrderTypesItemModel ECRightsSearchViewModel::searchItemModelWithName(const QString &name, const QVariant &type)
{
    ECOrderTypesItemModel item;
    item.name = name;
    item.value = type;
    return item;
}

const QList<ECOrderTypesItemModel> &ECRightsSearchViewModel::searchTypeArray()
{
    if (!m_searchTypeArray) {
        QList<ECOrderTypesItemModel> types;
        types.append(searchItemModelWithName(QStringLiteral("售后单号"), qint64(1)));
        if (listType == 2) {
            types.append(searchItemModelWithName(QStringLiteral("换货单号"), qint64(3)));
        } else {
            types.append(searchItemModelWithName(QStringLiteral("订单编号"), qint64(2)));
            types.append(searchItemModelWithName(QStringLiteral("外部售后单号"), qint64(6)));
            types.append(searchItemModelWithName(QStringLiteral("外部订单编号"), qint64(5)));
        }
        m_searchTypeArray = types;
    }
    return *m_searchTypeArray;
}

QStringList ECRightsSearchViewModel::searchTypeNameArray()
{
    QStringList names;
    for (const ECOrderTypesItemModel &item : searchTypeArray())
        names.append(item.name);
    return names;
}

qint64 ECRightsSearchViewModel::searchType()
{
    const QList<ECOrderTypesItemModel> &types = searchTypeArray();
    if (selectedIndex < 0 || selectedIndex >= types.size())
        return 0;
    return QNModelMapper::textOf(types.at(selectedIndex).value).toLongLong();
}

QString ECRightsSearchViewModel::selectSearchTypeName()
{
    const QList<ECOrderTypesItemModel> &types = searchTypeArray();
    if (selectedIndex < 0 || selectedIndex >= types.size())
        return QString();
    return types.at(selectedIndex).name;
}

#include "moc_ECRightsSearchViewModel.cpp"
