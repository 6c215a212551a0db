/*
 * Finds a level in the switch's loosely typed list by parsing each element as an integer.
 */
#include "PZRemoteLogDeployModel.h"

bool PZRemoteLogDeployModel::listsLevel(quint64 level) const
{
    for (const QVariant &element : logLevels) {
        bool ok = false;
        const qlonglong value = element.toString().trimmed().toLongLong(&ok);
        // Without the sign test, -1 would wrap to the largest quint64.
        if (ok && value >= 0 && quint64(value) == level)
            return true;
    }
    return false;
}

#include "moc_PZRemoteLogDeployModel.cpp"
