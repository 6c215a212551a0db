/*
 * Keeps track of which business view the hub shows and which filter options are chosen in it. The
 * view is settled at page load from the user's rights and the store's scene, then moved by taps on
 * the switch. The filter groups come from the server, and each group points to its chosen option,
 * an object it shares with the selection list. Choices therefore have to be made in the groups
 * first and the selection set afterwards, because the title is read from the groups. A request
 * ticket keeps a late answer from bringing back groups that were reset or asked for again.
 */
#include "ECStatisticStaticTabBarViewModel.h"

#include "ECDataGlobalVariable.h"
#include "ECService.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

ECStatisticStaticTabBarViewModel::ECStatisticStaticTabBarViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECStatisticStaticTabBarViewModel::malformedMessage()
{
    return QStringLiteral("筛选数据有误，请稍后重试");
}

void ECStatisticStaticTabBarViewModel::resetFiltrateTypes()
{
    m_requests.drop(); // an answer still under way belongs to the groups dropped here
    m_filtrateTypes.reset();
    m_selectFiltrateTypes.clear();
    m_selectFillterTitle.clear();
}

void ECStatisticStaticTabBarViewModel::setSelectFiltrateTypes(const QList<ECStatisticsFiltrateTypeItemModelPtr> &types)
{
    // The list is stored as given, but the title does not come from it: it is built from the
    // loaded groups, and stays empty while none are loaded.
    m_selectFiltrateTypes = types;
    m_selectFillterTitle.clear();
    // The title follows the groups' current choices: the sheet changes them in place.
    for (const ECStatisticsFiltrateTypeModelPtr &type : m_filtrateTypes.value_or(QList<ECStatisticsFiltrateTypeModelPtr>())) {
        if (!type || !type->selectItem)
            continue;
        // Choices named "Online" and "Shoes" give "Online/Shoes". The two-argument arg() fills
        // both places in one pass, so a "%1" inside a name is not replaced again.
        if (m_selectFillterTitle.isEmpty())
            m_selectFillterTitle = type->selectItem->name;
        else
            m_selectFillterTitle = QStringLiteral("%1/%2").arg(m_selectFillterTitle, type->selectItem->name);
    }
}

void ECStatisticStaticTabBarViewModel::initTypeData()
{
    const auto &data = ECDataGlobalVariable::sharedECDataGlobalVariable();
    const bool storeRight = data.isStoreStatistics();
    // A page that arrives with view 1 keeps it whatever the rights are; the store right only
    // decides whether the switch gets a title.
    if (bizType == 1) {
        navTitle = QStringLiteral("导购业绩");
        if (storeRight)
            switchTitle = QStringLiteral("查看门店数据");
        return;
    }
    // Without the store right the store views are closed, so any other starting view is turned
    // into 1. switchHidden() then hides the switch, as its test for view 1 asks for the same
    // right.
    if (!storeRight) {
        bizType = 1;
        navTitle = QStringLiteral("导购业绩");
        switchTitle = QStringLiteral("查看门店数据");
        return;
    }
    navTitle = QStringLiteral("门店业绩");
    if (store.sceneType == 1) {
        bizType = -1;
        return;
    }
    bizType = 0;
    switchTitle = data.isGuiderStatistics() ? QStringLiteral("查看导购数据") : QStringLiteral("查看门店数据");
}

// Goes from -1 to 0, and from there between 0 and 1; no step leads back to -1. The else branches
// matter: bizType changes inside them, and separate tests would take 0 to 1 and straight back to
// 0. Any other value is left alone.
void ECStatisticStaticTabBarViewModel::changeBizType()
{
    if (bizType == 0) {
        switchTitle = QStringLiteral("查看门店数据");
        bizType = 1;
        navTitle = QStringLiteral("导购业绩");
        changeTostMsg = QStringLiteral("已切换至导购数据");
    } else if (bizType == 1) {
        switchTitle = QStringLiteral("查看导购数据");
        bizType = 0;
        navTitle = QStringLiteral("门店业绩");
        changeTostMsg = QStringLiteral("已切换至门店数据");
    } else if (bizType == -1) {
        switchTitle = QStringLiteral("查看数据概览");
        bizType = 0;
        navTitle = QStringLiteral("门店业绩");
        changeTostMsg = QStringLiteral("已切换至门店数据");
    }
}

bool ECStatisticStaticTabBarViewModel::switchHidden() const
{
    if (store.bisSignType == 0)
        return true;
    // From view 1 the switch leads to store data, so it needs the store right. From the store
    // views it depends on the user being a guide in this store.
    if (bizType == 1)
        return !ECDataGlobalVariable::sharedECDataGlobalVariable().isStoreStatistics();
    return !store.isGuide;
}

// The argument hides the member of the same name: the request asks for the view passed in, and the
// hub's own bizType is neither read nor changed.
void ECStatisticStaticTabBarViewModel::querySelectionPageBizType(qint64 bizType, SuccessBlock successBlock,
                                                                 MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECStatisticStaticTabBarViewModel> self(this);
    const QVariantMap params{{QStringLiteral("guideWid"), store.guideWid},
                             {QStringLiteral("bizType"), bizType}};
    ECService::postWithUrl(
        QString::fromLatin1(SelectionPagePath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            // An answer overtaken by a newer request or a reset calls neither block, so a caller
            // must not count on hearing back from each call.
            if (!self || !generation.isLatest())
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("filterList"));
            // No list is no filter and a type without options has no choice; the others keep
            // theirs. A type without its field could not be asked by.
            static const QNModelShape::Needs needs{
                {QStringLiteral("filterList.fieldName")},
                {QStringLiteral("filterList.filterSort"), QStringLiteral("filterList.filterType"),
                 QStringLiteral("filterList.filterValueList.type")},
                {QStringLiteral("filterList.fieldName"), QStringLiteral("filterList.filterName"),
                 QStringLiteral("filterList.filterValueList.name")}};
            const bool noList = list.isUndefined() || list.isNull();
            // toObject() turns data of another type into an empty object, which would look like an
            // answer without a list; hence the separate test that the data is an object.
            if (!response.data.isObject()
                || (!noList && !QNModelShape::readableRows<ECStatisticsFiltrateTypeModel>(response.data, QStringLiteral("filterList"), needs))) {
                if (errorBlock)
                    errorBlock(malformedMessage());
                return;
            }
            const QList<ECStatisticsFiltrateTypeModelPtr> types = ECStatisticsFiltrateTypeModel::modelsWithJson(list);
            // The stored list shares its groups with the local one, so the choices made below show
            // in it too. Even an empty list now counts as loaded, unlike nullopt.
            self->m_filtrateTypes = types;
            // Index 1 is the second option, so two are needed. A first group with a single option
            // keeps the choice it came with, if any.
            if (!types.isEmpty() && types.first()->filterValueList.size() > 1)
                types.first()->selectItem = types.first()->filterValueList.at(1);
            QList<ECStatisticsFiltrateTypeItemModelPtr> chosen;
            for (const ECStatisticsFiltrateTypeModelPtr &type : types) {
                if (!type->selectItem)
                    continue;
                // Gives the option its group's field name, so that the selection list can be used
                // without looking up the groups.
                type->selectItem->requestKey = type->fieldName;
                chosen.append(type->selectItem);
            }
            // Comes after the groups are stored and their choices made, since it builds the title
            // from both.
            self->setSelectFiltrateTypes(chosen);
            if (successBlock)
                successBlock(QVariant());
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticStaticTabBarViewModel.cpp"
