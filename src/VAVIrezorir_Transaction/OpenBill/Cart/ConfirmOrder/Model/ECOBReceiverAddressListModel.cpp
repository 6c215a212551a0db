#include "ECOBReceiverAddressListModel.h"

#include <QStringList>

QString ECOBReceiverAddressListModel::fullAddress() const
{
    if (m_fullAddress.isNull()) {
        // Missing parts count as empty text, so the line never shows a placeholder word.
        QString line = QStringList{provinceName, cityName, countyName, areaName, detailAddress}.join(u' ');
        if (line.isNull())
            line = QStringLiteral("");
        if (!postCode.isEmpty())
            line = QStringLiteral("%1(%2)").arg(line, postCode);
        m_fullAddress = line;
    }
    return m_fullAddress;
}

#include "moc_ECOBReceiverAddressListModel.cpp"
