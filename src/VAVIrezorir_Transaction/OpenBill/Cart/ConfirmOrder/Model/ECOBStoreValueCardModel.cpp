/*
 * Works out a card's validity text and compares cards field by field. The text is cached, so
 * startDate, expDate and expireDateType have to be set before the first read, and a comparison can
 * be that first read.
 */
#include "ECOBStoreValueCardModel.h"

#include "QNString.h"

QString ECOBStoreValueCardModel::adaptShowDateInterval() const
{
    // A stored empty text is not null and is kept; storing a null QString makes the next read work
    // the text out again.
    if (m_adaptShowDateInterval.isNull()) {
        if (expireDateType == 3) {
            m_adaptShowDateInterval = QStringLiteral("永久有效");
        } else {
            const QString format = QStringLiteral("yyyy.MM.dd");
            m_adaptShowDateInterval = QStringLiteral("%1-%2").arg(QNString::dateWithTimeInterval(startDate, format),
                                                                  QNString::dateWithTimeInterval(expDate, format));
        }
    }
    return m_adaptShowDateInterval;
}

bool ECOBStoreValueCardModel::operator==(const ECOBStoreValueCardModel &other) const
{
    // The text is compared through its getter, so a card not yet read can equal one already read.
    return static_cast<const QNBaseModel &>(*this) == other && giftCardNo == other.giftCardNo && type == other.type
        && enableSelect == other.enableSelect && isValid == other.isValid && isSelected == other.isSelected
        && name == other.name && balance == other.balance && faceValue == other.faceValue
        && expireDateType == other.expireDateType && startDate == other.startDate && expDate == other.expDate
        && reasonList == other.reasonList && selectedIndex == other.selectedIndex
        && giftCardType == other.giftCardType && adaptShowDateInterval() == other.adaptShowDateInterval();
}

#include "moc_ECOBStoreValueCardModel.cpp"
