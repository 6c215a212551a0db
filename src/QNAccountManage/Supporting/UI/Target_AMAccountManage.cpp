#include "Target_AMAccountManage.h"

#include "AMAppDelegate.h"
#include "AMChooseCountryAreaView.h"
#include "AMOneKeyLoginVC.h"
#include "AMSelectedAreaCodeView.h"
#include "CTMediator.h"
#include "QNAreaModel.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"

namespace {
CTMediatorBlock blockOf(const QVariantMap &params, const QString &key)
{
    return params.value(key).value<CTMediatorBlock>();
}

QVariantMap areaMap(const QNAreaModel &area)
{
    QVariantMap map;
    auto put = [&map](const char *key, const QString &value) {
        if (!value.isNull())
            map.insert(QString::fromLatin1(key), value);
    };
    put("id", area.Id);
    put("name", area.name);
    put("country", area.country);
    put("countryName", area.countryName);
    put("areaCode", area.areaCode);
    return map;
}
} // namespace

Target_AMAccountManage::~Target_AMAccountManage()
{
    QNLog(QStringLiteral("Target_AMAccountManage===dealloc==="));
}

QVariant Target_AMAccountManage::Action_AMAppDelegate(const QVariantMap &)
{
    return QVariant::fromValue<QObject *>(new AMAppDelegate);
}

QVariant Target_AMAccountManage::Action_AccountManageViewController(const QVariantMap &params)
{
    const bool isLogin = params.value(QStringLiteral("entryType")).toString() == QLatin1String("Login");
    return QVariant::fromValue<QObject *>(new QNNavigationViewController(new AMOneKeyLoginVC(isLogin)));
}

QVariant Target_AMAccountManage::Action_PushToSelAccountViewController(const QVariantMap &params)
{
    auto *from = qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
    if (from)
        QNJumpVCViewModel::viewController(from, QStringLiteral("AMSelectAccountVC"), QVariantMap());
    return {};
}

QVariant Target_AMAccountManage::Action_SelectedAreaCode(const QVariantMap &params)
{
    const CTMediatorBlock callBlock = blockOf(params, QStringLiteral("callBlock"));
    AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish([callBlock](const AMZoneInfoModel &zone) {
        if (callBlock)
            callBlock(QVariantMap{{QStringLiteral("zone"), zone.zone},
                                  {QStringLiteral("zoneName"), zone.zoneName},
                                  {QStringLiteral("displayName"), zone.displayName}});
    });
    return {};
}

QVariant Target_AMAccountManage::Action_ChooseCountryArea(const QVariantMap &params)
{
    const CTMediatorBlock callBlock = blockOf(params, QStringLiteral("callBlock"));
    const quint64 type = quint64(qMax<qint64>(0, params.value(QStringLiteral("type")).toLongLong()));
    QWidget *view = AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(
        type, [callBlock](const QList<QNAreaModel> &chosen) {
            if (!callBlock)
                return;
            QVariantList list;
            for (const QNAreaModel &area : chosen)
                list.append(areaMap(area));
            callBlock(list);
        });
    return QVariant::fromValue<QObject *>(view);
}
