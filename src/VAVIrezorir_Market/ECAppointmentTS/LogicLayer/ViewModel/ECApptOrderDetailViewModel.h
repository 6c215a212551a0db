#pragma once
// Loads one appointment ("ec/book/queryBookDetail") and lays it out in table sections: the
// status section, the consume section (only for a visit that came: its row and one row per
// linked order) and one section per group of the server's key/value rows. Only the answer to
// the latest load is applied. Owned by the detail page; main thread.

#include "ECApptOrderDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QList>

#include <functional>

class ECApptOrderDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Block = std::function<void()>;

    static constexpr const char *kDetailPath = "ec/book/queryBookDetail";
    // The right that lets a linked order open.
    static constexpr const char *kOrderPermission = "zoDud#work.order#all";

    Q_INVOKABLE explicit ECApptOrderDetailViewModel(QObject *parent = nullptr);

    qint64 reserveOrderId = 0; // 0 while unset (sent as 0)
    ECApptOrderDetailModelPtr detailModel;
    // The table's sections: the status one, the consume one when shown, then the row groups.
    // The first one or two are placeholders that only make the count.
    QList<QNCommonCellSection> groupList;

    // A failed request leaves the model and sections as they were.
    void loadApptOrderDetailSuccessBlock(Block successBlock, Block failBlock);

    // The loaded status, any value outside 0-3 read as 1 (did not come); 0 before a load.
    int status() const;
    bool isShowConsumeList() const;
    int sectionCount() const { return int(groupList.size()); }
    int cellCount(int section) const;
    double cellHeight(const QNIndexPath &indexPath) const;
    // The key/value rows of a section beyond the status and consume ones; empty otherwise.
    QNCommonCellSection rowsOfSection(int section) const;
    // Index of the first key/value section (1, or 2 with the consume section).
    int firstGroupSection() const { return isShowConsumeList() ? 2 : 1; }

    // Whether the stored rights hold the order right; gates the interface only.
    static bool checkPermissions();

    // Groups as the page shows them: a row with upSpacing above 0 opens a group; rows ahead of
    // the first such row belong to none and are left out.
    static QList<QNCommonCellSection> splitKeyValues(const QList<QNCommonCellModelPtr> &keyValues);
    void groupDetailListData();

private:
    QNLatestRequest m_requests;
};
