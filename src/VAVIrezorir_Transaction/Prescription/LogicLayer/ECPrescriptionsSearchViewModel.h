#pragma once
// The prescription search's keys, the chosen one, and the text searched for what the user
// typed. The keys are, in order: 1 "处方单号", 2 "订单编号", 3 "审核人名称", built on first
// use; the first is chosen at start. Owned by the search page; main thread.

#include "ECPrescriptionsSearchTypeModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>

class ECPrescriptionsSearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECPrescriptionsSearchViewModel(QObject *parent = nullptr);

    static ECPrescriptionsSearchTypeModelPtr typeMode(const QString &title, bool linkage, const QString &placeholder,
                                                      qint64 searchType);

    const QList<ECPrescriptionsSearchTypeModelPtr> &searchTypeArray();
    const QStringList &fillerTitleArray();

    qint64 selectedIndex() const { return m_selectedIndex; }
    // Also chooses that key; an index outside the keys changes nothing.
    void setSelectedIndex(qint64 selectedIndex);
    ECPrescriptionsSearchTypeModelPtr selectedTypeModel();

    // Empty for an empty text or one of spaces only; else the text without its leading and
    // trailing spaces and tabs (inner spaces stay).
    static QString validationSearchStr(const QString &text);

private:
    QList<ECPrescriptionsSearchTypeModelPtr> m_searchTypeArray;
    QStringList m_fillerTitleArray;
    qint64 m_selectedIndex = 0;
    ECPrescriptionsSearchTypeModelPtr m_selectedTypeModel;
};
