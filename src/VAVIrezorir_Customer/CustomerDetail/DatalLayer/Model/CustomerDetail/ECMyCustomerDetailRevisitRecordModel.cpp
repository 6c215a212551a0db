/*
 * Keeps a visit's task list and its bulleted text in step: items "a" and "b" give "· a\n· b".
 */
#include "ECMyCustomerDetailRevisitRecordModel.h"

void ECMyCustomerDetailRevisitRecordModel::setVisitList(const QStringList &list)
{
    visitList = list;
    QString content;
    for (qsizetype i = 0; i < list.size(); ++i)
        content += (i == 0 ? QStringLiteral("· %1") : QStringLiteral("\n· %1")).arg(list.at(i));
    m_taskContent = content;
}

#include "moc_ECMyCustomerDetailRevisitRecordModel.cpp"
