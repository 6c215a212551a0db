#pragma once
// What the package edit page holds of one package: the package itself, the operations of it the
// page offers (its retry entries, operation 22) and the rows it lists. Made for a page
// (viewModelWithVC). Main thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"

#include <QList>

#include <optional>

class ECSinglePackageEditViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The package operation the edit page acts on: ship the failed package again.
    static constexpr qint64 RetryOperation = 22;

    Q_INVOKABLE explicit ECSinglePackageEditViewModel(QObject *parent = nullptr);

    const ECOrderBeatchLogisticsOrderModel &packInfo() const { return m_packInfo; }
    // Keeps the package and, of its (already permission-filtered) operations, the retry entries.
    void setPackInfo(const ECOrderBeatchLogisticsOrderModel &package);

    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }

    // One button per operation of the package's own list, in order, the last one primary. Each
    // model's operationType holds its position, which names the tapped operation.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;
    // The operation of the package's own list the button at `position` stands for.
    std::optional<ECOrderOpListModel> operationOfButton(qsizetype position) const;

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    // Keeps the rows with a separator under each but the last.
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);

private:
    ECOrderBeatchLogisticsOrderModel m_packInfo;
    QList<ECOrderOpListModel> m_operationList;
    QList<QNCommonCellModelPtr> m_keyValues;
};
