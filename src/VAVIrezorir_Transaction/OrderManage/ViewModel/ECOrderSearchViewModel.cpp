/*
 * Works out which search types a store's scene and business line allow, and turns the chosen index
 * into one of them. The type list is built lazily in searchTypeArray, and the titles, the index
 * check and the chosen type all go through it, so no caller has to build it first. Titles and
 * types run in parallel under one index.
 */
#include "ECOrderSearchViewModel.h"


ECOrderSearchViewModel::ECOrderSearchViewModel(QObject *parent) : QNBaseViewModel(parent) {}

const QList<ECOrderSearchTypeModel> &ECOrderSearchViewModel::searchTypeArray()
{
    if (m_built)
        return m_searchTypeArray;
    m_built = true;
    const qint64 scene = m_store.sceneType;
    const bool merchantLine = m_store.bisSignType == 1;
    // The closing number is the search type, not the position in the list.
    m_searchTypeArray = {
        {QStringLiteral("外部订单号"), false, QStringLiteral("请输入外部订单号"), 18},
        {QStringLiteral("物流单号"), false, QStringLiteral("请输入物流单号"), 19},
        {QStringLiteral("商品名称"), false, QStringLiteral("请输入商品名称"), 1},
        {QStringLiteral("订单编号"), false, QStringLiteral("请输入订单编号"), 4},
        {QStringLiteral("收货人姓名"), false, QStringLiteral("请输入收货人姓名"), 5},
        {QStringLiteral("手机号"), false, QStringLiteral("请输入客户手机号"), 6},
    };
    // A merchant line in scene 1 or 6 gets 6 + 2 + 1 = 9 types, in other scenes 7; other lines get
    // 6.
    if (merchantLine && (scene == 1 || scene == 6)) {
        m_searchTypeArray.append({QStringLiteral("门店名称"), true, QStringLiteral("请输入门店名称"), kStoreNameSearchType});
        m_searchTypeArray.append({QStringLiteral("门店编号"), true, QStringLiteral("请输入门店编号"), kStoreNumberSearchType});
    }
    if (merchantLine)
        m_searchTypeArray.append({QStringLiteral("导购员"), false, QStringLiteral("请输入导购员姓名"), 11});
    // Titles are appended, so a rebuild relies on setStore having emptied them.
    for (const ECOrderSearchTypeModel &type : std::as_const(m_searchTypeArray))
        m_fillerTitleArray << type.title;
    return m_searchTypeArray;
}

const QStringList &ECOrderSearchViewModel::fillerTitleArray()
{
    searchTypeArray();
    return m_fillerTitleArray;
}

void ECOrderSearchViewModel::setSelectedIndex(qint64 selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= searchTypeArray().size())
        return;
    m_selectedIndex = selectedIndex;
}

ECOrderSearchTypeModel ECOrderSearchViewModel::selectedTypeModel()
{
    // For an index past the end, value() returns a default-constructed type.
    return searchTypeArray().value(m_selectedIndex);
}

QString ECOrderSearchViewModel::validationSearchStr(const QString &text)
{
    // The empty keyword is a keyword (an empty text, not an absent one): searching it twice
    // finds the tab up to date the second time.
    if (text.isEmpty())
        return QStringLiteral("");
    QString withoutSpaces = text;
    withoutSpaces.remove(QLatin1Char(' '));
    if (withoutSpaces.isEmpty())
        return QStringLiteral("");
    // Inner spaces stay: " ab c " becomes "ab c".
    return text.trimmed();
}

#include "moc_ECOrderSearchViewModel.cpp"
