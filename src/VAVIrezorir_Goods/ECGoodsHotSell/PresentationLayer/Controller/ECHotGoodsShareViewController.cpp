/*
 * Fits the general share sheet to one hot goods record. Arguments arrive ready-made through
 * showFor, or as named parameters through fromVariantMap, where hotModelOf turns the value handed
 * over into a record. fillViewModel copies them into the base's view model, which the QR page and
 * the sending to customers then read from.
 */
#include "ECHotGoodsShareViewController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECHotGoodsQRViewController.h"
#include "QNHandOffMap.h"
#include "QNModelMapper.h"
#include "QNPageOpen.h"

#include <QMetaProperty>

ECHotGoodsShareViewController::ECHotGoodsShareViewController(QWidget *parent)
    : ECPurchaseShareViewController(parent)
{
}

std::optional<ECGoodsGoodsHotModel> ECHotGoodsShareViewController::hotModelOf(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    // Compares the exact type, so no conversion is tried here; dictionaries and other records are
    // handled by the steps below.
    if (value.metaType() == QMetaType::fromType<ECGoodsGoodsHotModel>())
        return value.value<ECGoodsGoodsHotModel>();
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return QNModelMapper::map<ECGoodsGoodsHotModel>(value.toMap());
    // Another module's record (a gadget): read by the field names both records share.
    const QMetaObject *meta = value.metaType().metaObject();
    // Plain types such as int have no meta-object. A QObject pointer has one but is no gadget: its
    // variant stores a pointer, which readOnGadget would misread as the object, so the flag is
    // checked too.
    if (!meta || (value.metaType().flags() & QMetaType::IsGadget) == 0)
        return std::nullopt;
    QVariantMap fields;
    // Starts at 0 rather than at the class's own offset, so inherited properties are read as well.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        fields.insert(QString::fromLatin1(property.name()), property.readOnGadget(value.constData()));
    }
    return QNModelMapper::map<ECGoodsGoodsHotModel>(fields);
}

ECHotGoodsShareViewController *ECHotGoodsShareViewController::showFor(const Args &args)
{
    auto *sheet = new ECHotGoodsShareViewController;
    // Arguments go in before show(), so the record, page name and store are in place when the
    // sheet appears.
    sheet->setArgs(args);
    sheet->show();
    return sheet;
}

void ECHotGoodsShareViewController::fillViewModel()
{
    ECPurchaseShareViewModel *model = viewModel();
    model->kind = ECPurchaseShareViewModel::Kind::HotGoods;
    model->cyclicQuestId = 0;
    model->pagename = pagename;
    model->store = store;
    // Without a record the view model's goods are left as they are.
    if (hotModel) {
        ECPurchaseShareViewModel::Goods goods;
        goods.goodsIdText = hotModel->goodsId;
        // Text that is no number gives 0 here, for example "12a"; goodsIdText above still carries
        // the id unchanged.
        goods.goodsId = hotModel->goodsId.toLongLong();
        goods.goodsBizType = hotModel->goodsBizType;
        goods.disPlaySalePrice = hotModel->disPlaySalePrice;
        goods.isCanSell = hotModel->isCanSell;
        goods.isPutAway = hotModel->isPutAway;
        model->goods = goods;
    }
}

void ECHotGoodsShareViewController::openQRPage()
{
    // Dereferenced without a check: the share record must have been loaded before this is called.
    const ECPurchaseShareModel &record = *viewModel()->shareModel;
    ECPurchaseQRViewController::Args args;
    args.bizId = record.bizId;
    args.scene = record.scene;
    args.extendMap = record.extendMap;
    args.waterMarkCode = record.waterMarkCode;
    args.goodID = record.goods.goodsId;
    args.goodsTitle = record.goods.title;
    args.cyclicQuestId = 0;
    args.store = store;
    ECHotGoodsQRViewController::open(this, args);
}

void ECHotGoodsShareViewController::sendToCustomers()
{
    QVariantMap params = viewModel()->sendCustomerParams();
    CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &params);
    collectionDat(QStringLiteral("sendcust"));
}

ECHotGoodsShareViewController::Args ECHotGoodsShareViewController::fromVariantMap(const QVariantMap &params,
                                                                                  QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("pagename", args.pagename);
    QVariant hot;
    // A value that hotModelOf cannot read leaves args.hotModel empty, and setArgs then keeps the
    // sheet's present record.
    if (map.take("hotModel", hot))
        args.hotModel = hotModelOf(hot);
    // Entered by name (the goods target): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECHotGoodsShareViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECHotGoodsShareViewController::setArgs(const Args &args)
{
    // Each argument is optional, and an absent one leaves its member unchanged, so a partial
    // hand-off replaces just what it carries.
    if (args.hotModel)
        hotModel = args.hotModel;
    if (args.pagename)
        pagename = *args.pagename;
    if (args.store)
        store = *args.store;
}

#include "moc_ECHotGoodsShareViewController.cpp"
