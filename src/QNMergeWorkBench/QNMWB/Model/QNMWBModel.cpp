/*
 * Turns server JSON into modules and derives each one's row height from its type. Setting the type
 * is the pivotal step: it rebuilds the layout record, and cellHeight later combines that record
 * with the current number of entries or messages. The height is computed on each call and never
 * cached, so changes to the lists or to isHide show up at the next query. Copies go through JSON
 * and get their layout record back by way of the type setter.
 */
#include "QNMWBModel.h"

#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNScreen.h"

#include <QJsonArray>

#include <cmath>

namespace {
using E = QNMWBCustomModel;
} // namespace

QNMWBModel QNMWBModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<QNMWBModel>(json);
}

QList<QNMWBModelPtr> QNMWBModel::listFromJson(const QJsonArray &array)
{
    QList<QNMWBModelPtr> modules;
    for (const QJsonValue &value : array) {
        // Array elements that are not objects are skipped, so the result can be shorter than the
        // input and indexes need not match.
        if (value.isObject())
            modules.append(std::make_shared<QNMWBModel>(fromJson(value.toObject())));
    }
    return modules;
}

QJsonObject QNMWBModel::toJson() const
{
    return QNModelMapper::toJson(*this);
}

void QNMWBModel::setModuleType(uint type)
{
    // Stored first, because the layout set-up switches on the member.
    m_moduleType = type;
    handleCustomeModel();
}

void QNMWBModel::handleCustomeModel()
{
    const double width = QNScreen::mainScreenWidth();
    // Starting from an empty record keeps flags and insets of an earlier type from leaking into
    // the new one. canShowMaxCount is different: types that do not assign it below keep its
    // previous value.
    QNMWBCustomModel record;
    switch (m_moduleType) {
    case ModuleTypeQuickOperating:
        canShowMaxCount = 5;
        record.setUpCellClassName(QStringLiteral("QNMWBQuickOperatingCell"));
        record.setUpBaseContainerViewEdgeInsets(E::edgeInsets(0, 7.5, 0, 7.5), width, 0);
        record.setUpCollectionViewEdgeInsets(E::edgeInsets(0, 0, 0, 0), true, 5, 93);
        break;
    case ModuleTypeDataGeneral:
        canShowMaxCount = 6;
        record.setUpCellClassName(QStringLiteral("QNMWBDataGeneralViewCell"));
        record.setUpBaseContainerViewEdgeInsets(E::edgeInsets(0, 10, 16, 10), width, 8);
        record.setUpCollectionViewEdgeInsets(E::edgeInsets(5, 0, 10, 0), true, 3, 71);
        break;
    case ModuleTypeUsualModules:
        canShowMaxCount = 9;
        record.setUpCellClassName(QStringLiteral("QNMWBUsualModulesCell"));
        record.setUpBaseContainerViewEdgeInsets(E::edgeInsets(0, 10, 16, 10), width, 8);
        record.setUpCollectionViewEdgeInsets(E::edgeInsets(0, 0, 2, 0), false, 5, 80);
        break;
    case ModuleTypeMessageNotice:
        record.setUpCellClassName(QStringLiteral("QNMWBMessageNoticeCell"));
        record.setUpBaseContainerViewEdgeInsets(E::edgeInsets(0, 10, 16, 10), width, 8);
        record.setUpFirstLineTopDis(16, 16, 14, 12);
        break;
    case ModuleTypeCustomerModules:
        record.setUpCellClassName(QStringLiteral("QNMWBCustomerModulesCell"));
        record.setUpCustomModules();
        break;
    default:
        break;
    }
    customModel = record;
}

void QNMWBModel::handleDataForAllModel()
{
    // Other types are left untouched. For this one each call appends another entry, so a list must
    // pass through here only once.
    if (m_moduleType != ModuleTypeUsualModules)
        return;
    isHide = false;
    QNMWBItemBaseModel all;
    all.name = QStringLiteral("全部");
    all.icon = QN_PICTURE("QNMWB_Usual_All");
    all.itemType = QNMWBItemBaseModel::kItemTypeAll;
    menuList.append(all);
}

double QNMWBModel::cellHeight() const
{
    // A hidden or empty quick-operation row still takes 20 points, while other hidden rows
    // collapse to nothing.
    if (isHide)
        return m_moduleType == ModuleTypeQuickOperating ? 20 : 0;
    const qsizetype n = menuList.size();
    double c = customModel.hasContainerView
                   ? customModel.containerViewEdgeInsets.top() + customModel.containerViewEdgeInsets.bottom()
                   : 0;
    switch (m_moduleType) {
    case ModuleTypeQuickOperating:
    case ModuleTypeDataGeneral:
    case ModuleTypeUsualModules: {
        if (n == 0)
            return m_moduleType == ModuleTypeQuickOperating ? 20 : 0;
        if (customModel.hasCollectionView)
            c += customModel.collectionViewEdgeInsets.top() + customModel.collectionViewEdgeInsets.bottom();
        // A single figure gets a fixed 39 points instead of a grid line: container insets 16 plus
        // grid insets 15 plus 39 make 70.
        if (m_moduleType == ModuleTypeDataGeneral && n == 1)
            return c + 39;
        // A record without columns cannot lay out a grid; such a row shows nothing.
        if (customModel.maxColumn <= 0)
            return 0;
        // A partly filled line counts as a whole one. Four figures in 3 columns need 2 lines, so
        // the height is 31 + 2 * 71 = 173. All entries count here; canShowMaxCount is not applied.
        const double lines = std::ceil(double(n) / double(customModel.maxColumn));
        return c + lines * customModel.lineHeight;
    }
    case ModuleTypeMessageNotice: {
        const qsizetype m = messageNoticeList.size();
        if (m == 0)
            return 0;
        // There is one gap fewer than there are lines, which is why zero messages return early
        // above. Two messages give 16 + 16 + 16 + 2 * 12 + 1 * 14 = 86.
        return c + customModel.firstLineTopDis + customModel.lastLineBottomDis + m * customModel.textLineHeight
               + (m - 1) * customModel.lineSpacingDis;
    }
    case ModuleTypeCustomerModules:
        // This height comes from outside the layout record, and the container insets in c are not
        // added.
        return viewHeight;
    default:
        return 0;
    }
}

QNMWBModel QNMWBModel::mutableCopy() const
{
    QNMWBModel copy = fromJson(toJson());
    // The JSON form brings the entries along, so they are dropped here. customView is not a
    // declared property and has to be carried over separately.
    copy.menuList.clear();
    copy.customView = customView;
    return copy;
}

bool QNMWBModel::operator==(const QNMWBModel &other) const
{
    return moduleName == other.moduleName && menuList == other.menuList && isHide == other.isHide
           && canShowMaxCount == other.canShowMaxCount && customModel == other.customModel
           && messageNoticeList == other.messageNoticeList && hasUnRead == other.hasUnRead
           && placeholderStyle == other.placeholderStyle && customView == other.customView
           && viewHeight == other.viewHeight && m_moduleType == other.m_moduleType;
}

#include "moc_QNMWBModel.cpp"
