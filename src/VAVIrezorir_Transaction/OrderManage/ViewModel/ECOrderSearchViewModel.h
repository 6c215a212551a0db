#pragma once
// The order search's types and the chosen one, and the keyword normalisation. The list of types
// depends on the scene and business line at first use and is kept from then on, so a later
// switch of store or account does not change an open search. Owned by the search page; main
// thread.

#include "ECStoreContext.h"
#include "ECOrderSearchTypeModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>

class ECOrderSearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The store searched: its scene and business line name the search types, made again for it.
    void setStore(const ECStoreContext &store)
    {
        m_store = store;
        m_built = false;
        m_fillerTitleArray.clear();
    }
    static constexpr qint64 kStoreNameSearchType = 1001;
    static constexpr qint64 kStoreNumberSearchType = 1002;

    Q_INVOKABLE explicit ECOrderSearchViewModel(QObject *parent = nullptr);

    const QList<ECOrderSearchTypeModel> &searchTypeArray();
    const QStringList &fillerTitleArray();

    qint64 selectedIndex() const { return m_selectedIndex; }
    // An index outside the list changes nothing.
    void setSelectedIndex(qint64 selectedIndex);
    ECOrderSearchTypeModel selectedTypeModel();

    // The keyword searched for `text`: empty for an empty text or one of spaces only, else the
    // text without its outer white space (inner spaces stay).
    static QString validationSearchStr(const QString &text);

private:
    QList<ECOrderSearchTypeModel> m_searchTypeArray;
    QStringList m_fillerTitleArray;
    bool m_built = false;
    qint64 m_selectedIndex = 0;
    ECStoreContext m_store;
};
