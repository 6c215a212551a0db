#pragma once
// The data the appointment home page is built from: the status tabs ("ec/book/queryStatusList":
// a title and the server's status id per tab, in server order) and the sort options
// ("ZODud.book.queryAppReserveOrderSortReg": a title and a sort type each) with the chosen one.
//
// Owned by the home page (made with viewModelWithVC); main thread; each list is asked once per
// page; blocks run on the main thread and may be empty.

#include "QNBaseViewModel.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class ECApptOrderHomeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *StatusListPath = "ec/book/queryStatusList";
    static constexpr const char *SortListApi = "ZODud.book.queryAppReserveOrderSortReg";

    using LoadedBlock = std::function<void(bool hasAny)>;
    using FailBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECApptOrderHomeViewModel(QObject *parent = nullptr);

    QStringList tabTypeTitleList;
    QVariantList tabTypeIdList; // the status ids, in the order of the titles
    QStringList &titleList() { return m_titleList; }
    QVariantList &sortList() { return m_sortList; }
    qint64 sortIndex = 0;

    // The status a tab's list asks for: the server's id of the tab at `index`.
    int statusOfTab(int index) const;
    // The sort type at `index` as the list request sends it; null outside the list.
    QString sortTypeAt(qint64 index) const;

    // Replaces the tabs by the answer's "orderStatusList" entries (one without "text" or "id" is
    // skipped); completeBlock tells whether any came. On failure the tabs stay.
    void loadApptTypeListCompleteBlock(LoadedBlock completeBlock, FailBlock failBlock);
    // Appends the answer's "reserveSortReg" entries (one without "title" or "type" is skipped);
    // completeBlock tells whether any came. On failure the options stay.
    void loadApptSortListCompleteBlock(LoadedBlock completeBlock, FailBlock failBlock);

private:
    QStringList m_titleList;
    QVariantList m_sortList;
};
