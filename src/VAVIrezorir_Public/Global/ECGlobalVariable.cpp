/*
 * Answers questions about the current e-commerce context, mostly by reading user defaults again on
 * each call, so a changed account, permission or scene shows at the next read. The plug-in mode,
 * its store id and the place ids live in memory instead. Answers build on one another: the
 * business line decides whether the poster switch counts, and scene and permission together decide
 * whether a guide id is given.
 */
#include "ECGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "PZNetworkResponseModel.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QRegularExpression>

namespace {
const QString kECGlobalGuidePermission = QStringLiteral("zoDud#work.guider#all");

QString ecGlobalPermissions()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

QString ecGlobalStoredField(const char *recordKey, const char *field)
{
    const std::optional<QVariantMap> record = QNUserDefaults::dictForKey(QString::fromLatin1(recordKey));
    // A missing record and a missing field both end as an empty string.
    return record ? record->value(QString::fromLatin1(field)).toString() : QString();
}

// Matches the whole text only because the patterns passed in are wrapped in \A and \z; match() by
// itself also accepts a part.
bool ecGlobalWholeMatch(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}
} // namespace

ECGlobalVariable &ECGlobalVariable::sharedECGlobalVariable()
{
    static ECGlobalVariable instance;
    return instance;
}

void ECGlobalVariable::setPlug_storeId(const QString &plugStoreId)
{
    // The mode has to be switched on before the id is set. An id passed while it is off is dropped
    // silently.
    if (!isPlug_in || QNString::isEmpty(plugStoreId) || plugStoreId == QLatin1String("<null>"))
        return;
    m_plugStoreId = plugStoreId;
}

qint64 ECGlobalVariable::sceneType() const
{
    const QString stored = QNUserDefaults::strForKey(QString::fromLatin1(ECStoreSceneTypeKey)).value_or(QString());
    return PZNetworkResponseModel::leadingInteger(stored).value_or(0);
}

void ECGlobalVariable::setSceneType(qint64 sceneType)
{
    QNUserDefaults::setStr(QString::number(sceneType), QString::fromLatin1(ECStoreSceneTypeKey));
}

bool ECGlobalVariable::appDonotShareH5Posters() const
{
    // Tests for exactly 0, so an unknown line (-1) still follows the stored switch.
    if (bisSignType() == 0)
        return false;
    return QNUserDefaults::boolForKey(QString::fromLatin1(ECAppDonotShareH5PostersKey));
}

void ECGlobalVariable::setAppDonotShareH5Posters(bool value)
{
    QNUserDefaults::setBool(value, QString::fromLatin1(ECAppDonotShareH5PostersKey));
}

qint64 ECGlobalVariable::bisSignType() const
{
    const QString sign = ecGlobalStoredField(AMSelAccountModelKey, "bizSign");
    if (sign == QLatin1String("ZIZurUruzez"))
        return 1;
    if (sign == QLatin1String("VAVIrezorir"))
        return 0;
    return -1;
}

bool ECGlobalVariable::isGuide() const
{
    // The scene is tested first, so permissions are decrypted only in scene 2.
    return sceneType() == 2 && QNPermissionCodes::holds(ecGlobalPermissions(), kECGlobalGuidePermission);
}

QString ECGlobalVariable::guideWid() const
{
    if (!isGuide())
        return QStringLiteral("");
    return ecGlobalStoredField(AMUserInfoModelKey, "wid");
}

QString ECGlobalVariable::getWorkbenchId() const
{
    // An empty plug-in id is returned as it is, with no fall back to the chosen store.
    if (isPlug_in)
        return m_plugStoreId;
    return QNGlobalVariable::sharedQNGlobalVariable().storeId();
}

// The character classes list their digits without separators (a "," or "|" inside a class would
// pass that character as if it were a digit), and digits are ASCII only.
bool ECGlobalVariable::verifyPhoneNumber(const QString &text)
{
    // A leading 1, a two-digit group and eight digits make 11. A number starting with 150 can
    // pass, one with 154 cannot, as [0-35-9] leaves out 4. The closing \z also refuses a trailing
    // newline, which $ would let through.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:^[1](([3][0-9])|([4][5-9])|([5][0-35-9])|([6][56])|([7][0-8])|([8][0-9])|([9][189]))[0-9]{8}$)\\z"));
    return ecGlobalWholeMatch(pattern, text);
}

// The short form is 8 + 2 (month) + 2 (day) + 3 = 15 characters, the long one 6 + 4 (year) + 2 + 2
// + 4 = 18. Month and day are checked separately, not as a calendar date, and the check digit is
// not computed.
bool ECGlobalVariable::verifyIDCard(const QString &text)
{
    // Month 01-12 and day 01-31: no card carries a month or a day 00.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:(^[1-9][0-9]{7}((0[1-9])|(1[0-2]))((0[1-9])|([12][0-9])|3[0-1])[0-9]{3}$)"
        "|(^[1-9][0-9]{5}[1-9][0-9]{3}((0[1-9])|(1[0-2]))((0[1-9])|([12][0-9])|3[0-1])(([0-9]{4})|[0-9]{3}[Xx])$))\\z"));
    return ecGlobalWholeMatch(pattern, text);
}
