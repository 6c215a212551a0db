/*
 * Turns a guide web page's parameters into a web share model: the mapper fills the plain fields,
 * then setProductInfo parses the product text into a map.
 */
#include "GCMainShareModel.h"

#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>

GCMainWebShareModel GCMainWebShareModel::fromParams(const QVariantMap &params)
{
    GCMainWebShareModel model = QNModelMapper::map<GCMainWebShareModel>(params);
    // productInfoDic comes only from the parsed text, never straight from the page.
    model.productInfoDic.clear();
    const QVariant info = params.value(QStringLiteral("productInfo"));
    // A productInfo of another kind, such as a map, is ignored and productInfoDic stays empty.
    if (info.typeId() == QMetaType::QString)
        model.setProductInfo(info.toString());
    return model;
}

void GCMainWebShareModel::setProductInfo(const QString &text)
{
    if (text.isEmpty())
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // An array such as [1] parses without error, yet is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    productInfoDic = document.object().toVariantMap();
}

#include "moc_GCMainShareModel.cpp"
