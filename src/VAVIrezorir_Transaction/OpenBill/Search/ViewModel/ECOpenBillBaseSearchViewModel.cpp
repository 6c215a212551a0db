/*
 * Builds the fixed list of search types, derives the picker's titles from it and keeps a copy of
 * the chosen entry.
 */
#include "ECOpenBillBaseSearchViewModel.h"

ECOpenBillBaseSearchViewModel::ECOpenBillBaseSearchViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
    m_searchTypeArray = {
        ECOpenBillSearchTypeModel::initModelWithTitle(QStringLiteral("商品名称"), 0, QStringLiteral("请输入商品名称")),
        ECOpenBillSearchTypeModel::initModelWithTitle(QStringLiteral("商家编码"), 1, QStringLiteral("请输入商家编码")),
        ECOpenBillSearchTypeModel::initModelWithTitle(QStringLiteral("SKU条码"), 3, QStringLiteral("请输入SKU条码")),
        ECOpenBillSearchTypeModel::initModelWithTitle(QStringLiteral("SPU编码"), 4, QStringLiteral("请输入SPU编码")),
    };
    // Same order as the types, so a title's position is also the index setSelectedIndex() expects.
    for (const ECOpenBillSearchTypeModel &model : std::as_const(m_searchTypeArray))
        m_fillerTitleArray.append(model.title);
    setSelectedIndex(0);
}

void ECOpenBillBaseSearchViewModel::setSelectedIndex(qint64 index)
{
    if (index < 0 || index >= m_searchTypeArray.size())
        return;
    // The index is a list position, not the type code: index 2 selects the entry with code 3.
    m_selectedSearchModel = m_searchTypeArray.at(index);
}

#include "moc_ECOpenBillBaseSearchViewModel.cpp"
