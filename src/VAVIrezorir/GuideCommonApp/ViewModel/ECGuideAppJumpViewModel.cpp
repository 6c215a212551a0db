/*
 * Reads the entry table once in the constructor and answers lookups from m_entries. A lookup
 * reports the match's analytics id, copies its parameters to m_params and ends with a toast if the
 * result names neither a page nor a dispense module.
 */
#include "ECGuideAppJumpViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECGuideRightCode.h"
#include "QNSVP.h"
#include "QNModelMapper.h"
#include "QNPlistUtil.h"
#include "QNString.h"

ECGuideAppJumpViewModel::ECGuideAppJumpViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    const QString name = dataSourcePlistName();
    if (name.isEmpty())
        return;
    const QString path = QNPlistUtil::bundlePathForResource(name);
    if (path.isEmpty())
        return;
    const QVariantList rows = QNPlistUtil::decryptPlistJsonWithPath(path).toList();
    for (const QVariant &row : rows) {
        // Rows that are not maps are skipped, so entry positions can differ from row positions.
        if (row.typeId() == QMetaType::QVariantMap)
            m_entries << QNModelMapper::map<QNBaseWorkbenchModel>(row.toMap());
    }
}

QNBaseWorkbenchModel ECGuideAppJumpViewModel::jumpModelWithjurisdictionCode(const QString &code)
{
    QNBaseWorkbenchModel result;
    if (!code.isEmpty()) {
        // Searched from the end: if entries 2 and 5 both serve the code, 5 wins. Without a match
        // m_params keeps the values of the previous hit.
        for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
            if (ECGuideRightCode::holds(it->jurisdictionCode, code)) {
                result = *it;
                if (!QNString::isEmpty(result.elementid))
                    ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
                        QVariantMap{{QStringLiteral("elementid"), result.elementid}});
                m_params = result.params;
                break;
            }
        }
    }
    // An empty or unknown code leaves the result empty and so ends in the toast too.
    if (!isCanJumpWithModel(result))
        QNSVP::showSVPWithType(1, QString::fromUtf8(kUnsupportedToast), 2, true, nullptr);
    return result;
}

bool ECGuideAppJumpViewModel::isCanJumpWithModel(const QNBaseWorkbenchModel &model) const
{
    return !model.jumpVCName.isEmpty() || !model.dispenseModules.isEmpty();
}

#include "moc_ECGuideAppJumpViewModel.cpp"
