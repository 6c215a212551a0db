/*
 * Keeps the raw stamp and its clock text in step through one setter.
 */
#include "ECVerificationListSubModel.h"

#include "QNString.h"

void ECVerificationListSubModel::setConsumeDate(qint64 stamp)
{
    m_consumeDate = stamp;
    consumeDateString = QNString::dateWithTimeInterval(stamp, QStringLiteral("HH:mm:ss"));
}

#include "moc_ECVerificationListSubModel.cpp"
