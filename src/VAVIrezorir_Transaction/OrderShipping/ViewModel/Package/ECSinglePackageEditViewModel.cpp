#include "ECSinglePackageEditViewModel.h"

ECSinglePackageEditViewModel::ECSinglePackageEditViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSinglePackageEditViewModel::setPackInfo(const ECOrderBeatchLogisticsOrderModel &package)
{
    m_packInfo = package;
    m_operationList.clear();
    for (const ECOrderOpListModel &operation : package.operationList()) {
        if (operation.operationType == RetryOperation)
            m_operationList.append(operation);
    }
}

void ECSinglePackageEditViewModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues.clear();
    m_keyValues.reserve(rows.size());
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            m_keyValues.append(row);
    }
    for (qsizetype i = 0; i < m_keyValues.size(); ++i)
        m_keyValues.at(i)->showUnderLine = i + 1 < m_keyValues.size();
}
