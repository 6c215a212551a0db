/*
 * Holds one package for the edit page and turns its operations into bottom buttons and back. The
 * kept retry list does not feed the buttons: loadOpBtnsModel and operationOfButton both index the
 * package's own unfiltered list, so a position is good only until another package is set. The rows
 * stay shared with the caller, and their separators are rewritten here.
 */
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
    // This waits until null rows are dropped, so the last kept row is the plain one: from A, null,
    // B, null, A gets the separator and B none.
    for (qsizetype i = 0; i < m_keyValues.size(); ++i)
        m_keyValues.at(i)->showUnderLine = i + 1 < m_keyValues.size();
}

QList<QNGeneralButtonsModel> ECSinglePackageEditViewModel::loadOpBtnsModel() const
{
    const QList<ECOrderOpListModel> &operations = m_packInfo.operationList();
    QList<QNGeneralButtonsModel> buttons;
    buttons.reserve(operations.size());
    for (qsizetype i = 0; i < operations.size(); ++i) {
        const qint64 look = i == operations.size() - 1 ? QNGeneralButtonTypeFilled : QNGeneralButtonTypeNormal;
        buttons.append(QNGeneralButtonsModel::model(operations.at(i).name, QString::number(i), look));
    }
    return buttons;
}

std::optional<ECOrderOpListModel> ECSinglePackageEditViewModel::operationOfButton(qsizetype position) const
{
    const QList<ECOrderOpListModel> &operations = m_packInfo.operationList();
    if (position < 0 || position >= operations.size())
        return std::nullopt;
    return operations.at(position);
}

#include "moc_ECSinglePackageEditViewModel.cpp"
