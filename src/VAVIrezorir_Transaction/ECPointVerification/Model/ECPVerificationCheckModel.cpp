/*
 * Derives what the verification page shows while the record's fields are being set. The pickup
 * stamp becomes display text, the information rows are grouped into sections, and the goods lines
 * yield the after-sale flag. Rows arriving as JSON go through setKeyValues too, so both ways in
 * build the sections.
 */
#include "ECPVerificationCheckModel.h"

#include "ECShipRecordRows.h"
#include "QNString.h"

void ECPVerificationCheckModel::setSelfPickupStartTime(const QString &stamp)
{
    m_selfPickupStartTime = QNString::dateWithTimeIntervalString(stamp, QString());
}

void ECPVerificationCheckModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues = rows;
    keyValuesSection.append(sectionsOfKeyValues(rows));
}

QJsonArray ECPVerificationCheckModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(m_keyValues);
}

void ECPVerificationCheckModel::setKeyValuesJson(const QJsonArray &rows)
{
    setKeyValues(ECShipRecordRows::fromJson(rows));
}

void ECPVerificationCheckModel::setSelfPickupGoodsList(const QList<ECPVericationGoodModel> &list)
{
    m_selfPickupGoodsList = list;
    // Cleared first, so a new list without an after-sale line also drops the flag left by the
    // previous one.
    m_hasRight = false;
    for (const ECPVericationGoodModel &line : list) {
        if (line.rightsStatus == 1) {
            m_hasRight = true;
            break;
        }
    }
}

QList<QNCommonCellSection> ECPVerificationCheckModel::sectionsOfKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    QList<QNCommonCellSection> sections;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QNCommonCellModelPtr &row = rows.at(i);
        // A null row never opens a section but is still appended. Spacings 0, 0, 10, 0 give two
        // sections of two rows; 10, 0 give an empty one and one of two; no rows give no sections.
        const bool opens = row && row->upSpacing > 0;
        if (i == 0) {
            // Rows ahead of the first opening row share the goods' section; when the very first
            // row opens one, the goods stand alone in an empty first section.
            if (opens)
                sections.append(QNCommonCellSection());
            sections.append(QNCommonCellSection());
        } else if (opens) {
            sections.append(QNCommonCellSection());
        }
        sections.last().append(row);
    }
    return sections;
}

#include "moc_ECPVerificationCheckModel.cpp"
