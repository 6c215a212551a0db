#pragma once
// The search types of the counter's goods search and the one chosen (the first after creation).
// Owned by its search page; main thread.

#include "ECOpenBillSearchTypeModel.h"
#include "QNBaseViewModel.h"

#include <QStringList>

class ECOpenBillBaseSearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillBaseSearchViewModel(QObject *parent = nullptr);

    // 商品名称 0, 商家编码 1, SKU条码 3, SPU编码 4: the server knows no type 2.
    const QList<ECOpenBillSearchTypeModel> &searchTypeArray() const { return m_searchTypeArray; }
    const QStringList &fillerTitleArray() const { return m_fillerTitleArray; }
    const ECOpenBillSearchTypeModel &selectedSearchModel() const { return m_selectedSearchModel; }

    // An index outside the list leaves the choice as it was.
    void setSelectedIndex(qint64 index);

private:
    QList<ECOpenBillSearchTypeModel> m_searchTypeArray;
    QStringList m_fillerTitleArray;
    ECOpenBillSearchTypeModel m_selectedSearchModel;
};
