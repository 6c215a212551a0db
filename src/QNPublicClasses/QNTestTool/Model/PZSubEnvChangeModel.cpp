#include "PZSubEnvChangeModel.h"

#include "QNModelMapper.h"

PZSubEnvChangeModel::PZSubEnvChangeModel(const QVariantMap &params) : sourceParams(params) { setUp(); }

void PZSubEnvChangeModel::setUp()
{
    // Stored lists are plain user defaults a developer may have edited: a field of another type
    // shows as its text, never fails.
    key = QNModelMapper::textOf(sourceParams.value(QStringLiteral("key")));
    value = QNModelMapper::textOf(sourceParams.value(QStringLiteral("value")));
    desc = QNModelMapper::textOf(sourceParams.value(QStringLiteral("desc")));
    isUse = sourceParams.value(QStringLiteral("isUse")).toBool();
}
