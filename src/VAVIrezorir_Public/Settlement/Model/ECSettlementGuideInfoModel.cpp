/*
 * Builds the guide's display text; blankness is judged on trimmed copies, but the text keeps its
 * spaces.
 */
#include "ECSettlementGuideInfoModel.h"

QString ECSettlementGuideInfoModel::guideDesc() const
{
    if (m_name.trimmed().isEmpty())
        return QString();
    if (jobNumber.trimmed().isEmpty())
        return m_name;
    return QStringLiteral("%1 / %2").arg(m_name, jobNumber);
}

#include "moc_ECSettlementGuideInfoModel.cpp"
