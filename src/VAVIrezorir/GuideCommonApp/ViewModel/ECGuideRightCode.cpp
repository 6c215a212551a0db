#include "ECGuideRightCode.h"

#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace ECGuideRightCode {

bool holds(const QString &rights, const QString &code)
{
    if (code.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = rights.indexOf(code, from);
        if (at < 0)
            return false;
        const qsizetype end = at + code.size();
        const bool startsToken = at == 0 || rights.at(at - 1) == QLatin1Char(';') || rights.at(at - 1) == QLatin1Char(',');
        const bool endsToken = end == rights.size() || rights.at(end) == QLatin1Char('#')
                               || rights.at(end) == QLatin1Char(',') || rights.at(end) == QLatin1Char(';');
        if (startsToken && endsToken)
            return true;
        from = at + 1;
    }
}

QString storedRights()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

} // namespace ECGuideRightCode
