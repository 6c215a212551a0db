/*
 * Builds the single notes row for either kind of settlement answer and carries the note's height
 * from one rebuild to the next. Both configure methods read m_notesHeight, which setNotesHeight
 * updates.
 */
#include "ECSettlementNotesViewModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"

ECSettlementNotesViewModel::ECSettlementNotesViewModel(QObject *parent) : ECSettlementBaseSubViewModel(parent) {}

// Changes the existing row as well as the stored height, so the new value counts without waiting
// for a rebuild. Before the first row exists, only the stored height changes.
void ECSettlementNotesViewModel::setNotesHeight(double height)
{
    m_notesHeight = height;
    if (!dataList().isEmpty() && dataList().first())
        dataList().first()->cellHeight = height;
}

void ECSettlementNotesViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    ECSettlementBaseSubModel row;
    row.title = QStringLiteral("备注");
    row.placeholder = QStringLiteral("请输入备注，最多200字");
    row.content = model->comment;
    row.maxLength = kOpenBillMaxLength;
    row.cellClassName = QStringLiteral("ECSettlementNotesCell");
    row.cellHeight = m_notesHeight;
    appendRow(row);
}

void ECSettlementNotesViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    ECSettlementBaseSubModel row; // the base limit of 50 applies here
    row.title = QStringLiteral("备注");
    row.placeholder = QStringLiteral("请输入备注，最多50字");
    row.content = model->notes;
    row.cellClassName = QStringLiteral("ECSettlementNotesCell");
    row.cellHeight = m_notesHeight;
    appendRow(row);
}

#include "moc_ECSettlementNotesViewModel.cpp"
