/*
 * Turns workbench JSON into module and product-group records, measures them, and turns modules
 * back into the JSON that is saved. A record's type picks a fixed set of layout numbers, and the
 * height functions combine these with item counts. The type therefore has to be set before a
 * height is asked for: until then the settings are zero. Modules get their type while being
 * parsed, product groups afterwards from their caller.
 */
#include "QNMWBEditModel.h"

#include "QNModelMapper.h"

#include <cmath>

namespace {
// Integer division rounded up: 7 items in 5 columns give one full line plus one started line, so
// 2; 10 items give exactly 2.
qint64 editLines(qint64 count, qint64 columns)
{
    // A type without columns lays out nothing; never a division by zero.
    if (columns <= 0)
        return 0;
    return count / columns + (count % columns ? 1 : 0);
}

QList<QNMWBItemBaseModel> editItems(const QJsonValue &list)
{
    // A value that is no array reads as an empty one, so a missing or null list yields no items.
    // Entries that are not objects are skipped, which moves later items up.
    QList<QNMWBItemBaseModel> items;
    for (const QJsonValue &item : list.toArray()) {
        if (item.isObject())
            items.append(QNModelMapper::map<QNMWBItemBaseModel>(item.toObject()));
    }
    return items;
}

uint editType(const QJsonValue &value)
{
    bool ok = false;
    // Text that is no unsigned number, such as "-1", fails the conversion and becomes 0, a type
    // without settings.
    const uint type = QNModelMapper::textOf(value).toUInt(&ok);
    return ok ? type : 0;
}
} // namespace

void QNMWBECustomModel::setUpWithEditName(const QString &name, const QString &cellSubName, const QString &vcSubName,
                                          qint64 vcSubCount, const QString &cellClsName, const QString &vcClsName)
{
    editName = name;
    editCellSubName = cellSubName;
    editVCSubName = vcSubName;
    editVCSubCount = vcSubCount;
    editCellClsName = cellClsName;
    editVCClsName = vcClsName;
    editEmptyTitle = QStringLiteral("未配置任何%1，模块自动隐藏").arg(name);
}

QNMWBECustomModel QNMWBEModel::customModelWithEditType(uint type)
{
    QNMWBECustomModel m;
    struct Layout
    {
        // The rows below fill this by position. Many neighbours share a type, so swapping two
        // members without changing each row would still compile and put numbers into the wrong
        // settings.
        uint headerType;
        double headerHeight;
        qint64 maxLines, columns;
        double lineHeight, emptyHeight, emptyTop, emptyBottom, left, right;
        double subBottom;
        bool hasSubMax;
        qint64 subMax;
        double subLeft, subRight;
    };
    Layout l{};
    switch (type) {
    case QuickOperating:
        m.setUpWithEditName(QStringLiteral("快捷操作"), QStringLiteral("拖动图标排序"), QStringLiteral("拖动图标排序，最多可添加5项"), 5,
                            QStringLiteral("QNMWBEQuickOperatingCell"), QStringLiteral("QNMWBEQuickOperatingController"));
        l = {2, 46, 1, 5, 80, 80, 0, 10, 0, 0, 10, false, 0, 0, 0};
        break;
    case DataGeneral:
        m.setUpWithEditName(QStringLiteral("数据概览"), QStringLiteral("拖动图标排序"), QStringLiteral("拖动模块排序，最多可添加6项"), 6,
                            QStringLiteral("QNMWBEDataGeneralViewCell"), QStringLiteral("QNMWBEDataGeneralViewController"));
        l = {2, 42, 2, 3, 56, 80, 4, 10, 14, 8, 20, false, 0, 14, 8};
        break;
    case UsualModules:
        m.setUpWithEditName(QStringLiteral("常用功能"), QStringLiteral("拖动图标排序"), QStringLiteral("拖动图标排序，最多可添加9项"), 9,
                            QStringLiteral("QNMWBEUsualModulesCell"), QStringLiteral("QNMWBEUsualModulesController"));
        // Two lines of five hold ten tiles while nine can be chosen: the tenth place is the one
        // QNMWBEditCell::isFixedTile keeps in a full grid.
        l = {2, 46, 2, 5, 80, 80, 0, 10, 0, 0, 10, false, 0, 0, 0};
        break;
    case MessageNotice:
        m.setUpWithEditName(QStringLiteral("消息通知"), QStringLiteral("在工作台显示"), QString(), 0,
                            QStringLiteral("QNMWBEMessageNoticeCell"), QString());
        l = {3, 52, 1, 0, 36, 0, 0, 0, 0, 0, 0, false, 0, 0, 0};
        break;
    case CustomModules:
        m.setUpWithEditName(QStringLiteral("功能卡片"), QStringLiteral("拖动卡片组标题排序"),
                            QStringLiteral("拖动卡片组标题排序，最多可添加10项"), 10, QStringLiteral("QNMWBECustomerModulesCell"),
                            QStringLiteral("QNMWBECustomModulesController"));
        // The editor row may grow to ten lines, but the sub-editor's chosen grid stops at three.
        l = {2, 46, 10, 1, 54, 80, 0, 10, 0, 0, 20, true, 3, 0, 0};
        break;
    default:
        return m;
    }
    m.cellHeaderType = l.headerType;
    m.cellHeaderHeight = l.headerHeight;
    m.maxLineNum = l.maxLines;
    m.maxColumnNum = l.columns;
    m.editLineHeight = l.lineHeight;
    m.editEmptyHeight = l.emptyHeight;
    m.editEmptyTHeight = l.emptyTop;
    m.editEmptyBHeight = l.emptyBottom;
    m.editCollectionViewLDis = l.left;
    m.editCollectionViewRDis = l.right;
    m.subEditCVBHeight = l.subBottom;
    m.hasSubEditMaxLineNum = l.hasSubMax;
    m.subEditMaxLineNum = l.subMax;
    m.subEditCVLDis = l.subLeft;
    m.subEditCVRDis = l.subRight;
    return m;
}

QNMWBEModelPtr QNMWBEModel::fromJson(const QJsonObject &json)
{
    auto module = std::make_shared<QNMWBEModel>();
    module->moduleName = QNModelMapper::textOf(json.value(QStringLiteral("moduleName")));
    module->setModuleType(editType(json.value(QStringLiteral("moduleType"))));
    module->menuList = editItems(json.value(QStringLiteral("menuList")));
    const QJsonValue hide = json.value(QStringLiteral("isHide"));
    // The flag is taken as a boolean or as the text "1"; anything else leaves isHide false.
    module->isHide = hide.isBool() ? hide.toBool() : QNModelMapper::textOf(hide) == QLatin1String("1");
    return module;
}

void QNMWBEModel::setModuleType(uint type)
{
    m_moduleType = type;
    m_editCustomModel = customModelWithEditType(type);
}

// With ownItems the count comes from menuList and itemCount is ignored. Five data overview items
// in the row take 2 lines of 3, so 2 × 56 + 20 = 132; seven cards in the sub-editor are cut to 3
// lines, so 3 × 54 = 162.
double QNMWBEModel::calcCellHeight(bool ownItems, qint64 itemCount) const
{
    const QNMWBECustomModel &c = m_editCustomModel;
    const double unit = c.editLineHeight + c.editLineSpacing;
    // Comes before the item count, as this module is measured by its switch: 6 when on, 36 when
    // off, which leaves room for the hint.
    if (m_moduleType == MessageNotice)
        return isSwitchOn() ? 6 : unit;
    if (m_moduleType < QuickOperating || m_moduleType > CustomModules)
        return 0;
    const qint64 n = ownItems ? menuList.size() : itemCount;
    if (n <= 0)
        return c.editEmptyHeight + c.editEmptyTHeight + c.editEmptyBHeight;
    qint64 lines = std::min(editLines(n, c.maxColumnNum), c.maxLineNum);
    if (!ownItems && c.hasSubEditMaxLineNum)
        lines = std::min(lines, c.subEditMaxLineNum);
    double height = unit * double(lines);
    // For the data overview this is the strip QNMWBEditCell::place keeps free under the grid;
    // without it the tiles would lose 20 of their height.
    if (ownItems && (m_moduleType == DataGeneral || m_moduleType == CustomModules))
        height += 20;
    return height;
}

double QNMWBEModel::chosenCardHeight(qint64 itemCount) const
{
    const QNMWBECustomModel &c = m_editCustomModel;
    // Seven common functions give 46 + 2 × 80 + 10 = 216. With none chosen the empty block brings
    // its own margins in place of subEditCVBHeight: 46 + 80 + 0 + 10 = 136.
    if (itemCount > 0)
        return c.cellHeaderHeight + calcCellHeight(false, itemCount) + c.subEditCVBHeight;
    return c.cellHeaderHeight + c.editEmptyHeight + c.editEmptyTHeight + c.editEmptyBHeight;
}

bool QNMWBEModel::moveItem(int from, int to)
{
    if (from < 0 || to < 0 || from >= menuList.size() || to >= menuList.size())
        return false;
    // The item ends at index to and those between shift by one: moving 0 to 2 turns A B C into B C
    // A.
    menuList.move(from, to);
    return true;
}

// Settings for a sub-editor's product groups, separate from the editor row's: a card header is 40
// here and 46 there. No line limit is set, because a group's height counts all its lines.
QNMWBECustomModel QNMWBEditSubPageModel::customModelWithEditType(uint type)
{
    QNMWBECustomModel m;
    struct Row
    {
        const char *cls;
        double headerHeight;
        qint64 columns;
        double lineHeight, left, right, bottom;
    };
    Row r{};
    switch (type) {
    case QNMWBEModel::QuickOperating:
    case QNMWBEModel::UsualModules: r = {"QNMWBEQOAUMSubCell", 46, 5, 80, 0, 0, 10}; break;
    case QNMWBEModel::DataGeneral: r = {"QNMWBEDGVSubCell", 42, 3, 56, 14, 8, 20}; break;
    case QNMWBEModel::CustomModules: r = {"QNMWBECMSubCell", 40, 1, 54, 0, 0, 0}; break;
    default: return m;
    }
    m.editSubCellClsName = QString::fromLatin1(r.cls);
    m.cellHeaderType = 1;
    m.cellHeaderHeight = r.headerHeight;
    m.maxColumnNum = r.columns;
    m.editLineHeight = r.lineHeight;
    m.editCollectionViewLDis = r.left;
    m.editCollectionViewRDis = r.right;
    m.editCollectionViewBDis = r.bottom;
    return m;
}

QNMWBEditSubPageModelPtr QNMWBEditSubPageModel::fromJson(const QJsonObject &json)
{
    // The group's type stays 0 here; without a later setModuleType its columns are 0 and
    // calcCellHeight returns 0.
    auto group = std::make_shared<QNMWBEditSubPageModel>();
    group->bosId = QNModelMapper::textOf(json.value(QStringLiteral("bosId")));
    group->productId = QNModelMapper::textOf(json.value(QStringLiteral("productId")));
    group->productName = QNModelMapper::textOf(json.value(QStringLiteral("productName")));
    group->menuList = editItems(json.value(QStringLiteral("menuList")));
    return group;
}

void QNMWBEditSubPageModel::setModuleType(uint type)
{
    m_moduleType = type;
    m_customModel = customModelWithEditType(type);
}

double QNMWBEditSubPageModel::calcCellHeight(bool isLastGroup) const
{
    const QNMWBECustomModel &c = m_customModel;
    // No limit applies: seven data overview items give 3 × 56 + 20 = 188.
    const double height = (c.editLineHeight + c.editLineSpacing) * double(editLines(menuList.size(), c.maxColumnNum))
                          + c.editCollectionViewBDis;
    // Card groups have a bottom margin of 0, so the extra 20 closes the list once, under the last
    // group.
    return height + (m_moduleType == QNMWBEModel::CustomModules && isLastGroup ? 20 : 0);
}

QJsonObject QNMWBEditSave::body(const QList<QNMWBEModelPtr> &modules)
{
    QJsonArray list;
    for (const QNMWBEModelPtr &module : modules) {
        QJsonObject entry{{QStringLiteral("moduleType"), qint64(module->moduleType())}};
        const bool notice = module->moduleType() == QNMWBEModel::MessageNotice;
        // The notice sends its switch. The other modules are sent as hidden exactly when they have
        // no items, whatever isHide was read for them.
        entry.insert(QStringLiteral("isHide"), notice ? (module->isHide ? 1 : 0) : (module->menuList.isEmpty() ? 1 : 0));
        if (!module->menuList.isEmpty()) {
            QJsonArray items;
            for (const QNMWBItemBaseModel &item : module->menuList) {
                QJsonObject fields;
                if (!item.menuId.isEmpty())
                    fields.insert(QStringLiteral("menuId"), item.menuId);
                if (!item.productInstanceId.isEmpty())
                    fields.insert(QStringLiteral("productInstanceId"), item.productInstanceId);
                if (module->moduleType() == QNMWBEModel::DataGeneral && !item.key.isEmpty())
                    fields.insert(QStringLiteral("key"), item.key);
                // An item with none of these fields is left out, so the list sent can be shorter
                // than the module's own.
                if (!fields.isEmpty())
                    items.append(fields);
            }
            entry.insert(QStringLiteral("menuList"), items);
        }
        list.append(entry);
    }
    return {{QStringLiteral("moduleList"), list}};
}
