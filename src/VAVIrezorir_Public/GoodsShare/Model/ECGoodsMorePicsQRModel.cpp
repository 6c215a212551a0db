/*
 * Maps an answer into the model, then derives the strip's picture entries from the mapped
 * addresses.
 */
#include "ECGoodsMorePicsQRModel.h"

#include "ECGlobalVariable.h"
#include "QNModelMapper.h"

void ECGoodsMorePicsQRModel::setHasGzh(bool hasGzh)
{
    // The merchant setting is read only here, so changing it later does not alter a flag already
    // stored.
    m_hasGzh = hasGzh && !ECGlobalVariable::sharedECGlobalVariable().appDonotShareH5Posters();
}

ECGoodsMorePicsQRModel ECGoodsMorePicsQRModel::fromJson(const QJsonObject &data)
{
    ECGoodsMorePicsQRModel model = QNModelMapper::map<ECGoodsMorePicsQRModel>(data);
    model.picModelList.clear();
    if (model.hasXcx || model.hasGzh()) {
        for (int i = 0; i < model.picList.size(); ++i) {
            auto pic = std::make_shared<ECGoodsMorePicModel>();
            pic->imageurl = model.picList.at(i);
            // Three addresses give the ticks true, false, false.
            pic->isCheck = i == 0;
            model.picModelList << pic;
        }
    }
    return model;
}

#include "moc_ECGoodsMorePicsQRModel.cpp"
