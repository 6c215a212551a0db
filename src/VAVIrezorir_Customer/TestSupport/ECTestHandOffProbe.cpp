/*
 * Records the handed parameters and answers with all their keys.
 */
#include "ECTestHandOffProbe.h"

QStringList ECTestHandOffProbe::handOffParameters(const QVariantMap &params)
{
    handed = params;
    return params.keys();
}

#include "moc_ECTestHandOffProbe.cpp"
