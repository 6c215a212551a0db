/*
 * Builds the record from a dictionary by handing the whole map to QNModelMapper.
 */
#include "ECOMQucikBindCardRequestModel.h"

#include "QNModelMapper.h"

ECOMQucikBindCardRequestModel ECOMQucikBindCardRequestModel::fromParams(const QVariantMap &params)
{
    return QNModelMapper::map<ECOMQucikBindCardRequestModel>(params);
}

#include "moc_ECOMQucikBindCardRequestModel.cpp"
