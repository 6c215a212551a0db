#pragma once
// The workbench editor's records: a module as the editor sees it with the fixed settings of its
// type (texts, item limit, row and sub-editor classes, layout numbers), a product group a
// sub-editor offers for adding, and the two height rules the editor rows and sub-editors use.
// Modules are shared by pointer between the editor's rows and its sub-editors, which change
// the very same record. Main thread.

#include "QNBaseModel.h"
#include "QNMWBItemBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct QNMWBECustomModel
{
    QString editName;
    QString editCellSubName;
    QString editVCSubName;
    qint64 editVCSubCount = 0;
    QString editEmptyTitle;
    QString editCellClsName;
    QString editVCClsName;
    QString editSubCellClsName;
    uint cellHeaderType = 0;
    double cellHeaderHeight = 0;
    bool isCalcWWithItemList = false;
    qint64 maxLineNum = 0;
    qint64 maxColumnNum = 0;
    double editLineHeight = 0;
    double editLineSpacing = 0;
    double editColumnSpacing = 0;
    double editEmptyHeight = 0;
    double editEmptyTHeight = 0;
    double editEmptyBHeight = 0;
    double editCollectionViewLDis = 0;
    double editCollectionViewRDis = 0;
    double editCollectionViewBDis = 0;
    double subEditCVBHeight = 0;
    bool hasSubEditMaxLineNum = false;
    qint64 subEditMaxLineNum = 0;
    double subEditCVLDis = 0;
    double subEditCVRDis = 0;

    void setUpWithEditName(const QString &name, const QString &cellSubName, const QString &vcSubName, qint64 vcSubCount,
                           const QString &cellClsName, const QString &vcClsName);
};

struct QNMWBEModel : QNBaseModel
{
    enum ModuleType : uint { QuickOperating = 1, DataGeneral = 2, UsualModules = 3, MessageNotice = 4, CustomModules = 5 };

    QString moduleName;
    QList<QNMWBItemBaseModel> menuList;
    bool isHide = false;

    static std::shared_ptr<QNMWBEModel> fromJson(const QJsonObject &json);
    static QNMWBECustomModel customModelWithEditType(uint type);

    uint moduleType() const { return m_moduleType; }
    // Also replaces the settings by those of the type.
    void setModuleType(uint type);
    const QNMWBECustomModel &editCustomModel() const { return m_editCustomModel; }
    bool isSwitchOn() const { return m_moduleType == MessageNotice && !isHide; }

    // The editor row's height (own items) or the sub-editor's chosen grid's for `itemCount`.
    double calcCellHeight(bool ownItems, qint64 itemCount) const;
    // The sub-editor's chosen card for `itemCount` entries: header, grid and the space below.
    double chosenCardHeight(qint64 itemCount) const;
    // Moves an item within the module, as a drag on its row does; false when either place is
    // outside the list.
    bool moveItem(int from, int to);

private:
    uint m_moduleType = 0;
    QNMWBECustomModel m_editCustomModel;
};
using QNMWBEModelPtr = std::shared_ptr<QNMWBEModel>;

struct QNMWBEditSubPageModel : QNBaseModel
{
    QString bosId;
    QString productId;
    QString productName;
    QList<QNMWBItemBaseModel> menuList;

    static std::shared_ptr<QNMWBEditSubPageModel> fromJson(const QJsonObject &json);
    static QNMWBECustomModel customModelWithEditType(uint type);

    uint moduleType() const { return m_moduleType; }
    void setModuleType(uint type);
    const QNMWBECustomModel &customModel() const { return m_customModel; }
    double calcCellHeight(bool isLastGroup) const;

private:
    uint m_moduleType = 0;
    QNMWBECustomModel m_customModel;
};
using QNMWBEditSubPageModelPtr = std::shared_ptr<QNMWBEditSubPageModel>;

namespace QNMWBEditSave {
// The body of "saveWorkbenchEdit": every module in order with its type, isHide and items.
QJsonObject body(const QList<QNMWBEModelPtr> &modules);
} // namespace QNMWBEditSave
