#pragma once
// One workbench module as the server delivers it: its entries, its latest messages and the
// layout record built the moment its type is known. Rows of the workbench page are shared
// pointers to modules, so the card cell and the view model see the same record. Main thread
// for customView; otherwise any thread.

#include "QNBaseModel.h"
#include "QNMWBCustomModel.h"
#include "QNMWBItemBaseModel.h"
#include "QNMWBMessageModel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

struct QNMWBModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString moduleName MEMBER moduleName)
    Q_PROPERTY(QList<QNMWBItemBaseModel> menuList MEMBER menuList)
    Q_PROPERTY(bool isHide MEMBER isHide)
    Q_PROPERTY(qint64 canShowMaxCount MEMBER canShowMaxCount)
    Q_PROPERTY(QList<QNMWBMessageModel> messageNoticeList MEMBER messageNoticeList)
    Q_PROPERTY(bool hasUnRead MEMBER hasUnRead)
    Q_PROPERTY(uint placeholderStyle MEMBER placeholderStyle)
    Q_PROPERTY(double viewHeight MEMBER viewHeight)
    // Last, so that the layout set-up has the final word on canShowMaxCount.
    Q_PROPERTY(uint moduleType READ moduleType WRITE setModuleType)

public:
    enum ModuleType : uint {
        ModuleTypeQuickOperating = 1,
        ModuleTypeDataGeneral = 2,
        ModuleTypeUsualModules = 3,
        ModuleTypeMessageNotice = 4,
        ModuleTypeCustomerModules = 5,
    };
    enum PlaceholderStyle : uint {
        PlaceholderNone = 0,
        PlaceholderHalf = 1,     // the top 39 points
        PlaceholderFull = 2,     // a quick-operation row with entries
        PlaceholderFullEmpty = 3 // a quick-operation row without entries
    };
    static constexpr int kMaxMessageCount = 2;

    QString moduleName;
    QList<QNMWBItemBaseModel> menuList;
    bool isHide = false;
    qint64 canShowMaxCount = 0;
    QNMWBCustomModel customModel;
    QList<QNMWBMessageModel> messageNoticeList;
    bool hasUnRead = false;
    uint placeholderStyle = PlaceholderNone;
    // The custom module's view, delivered by another module; the model does not own it.
    QPointer<QObject> customView;
    double viewHeight = 0;

    static QNMWBModel fromJson(const QJsonObject &json);
    static QList<std::shared_ptr<QNMWBModel>> listFromJson(const QJsonArray &array);
    QJsonObject toJson() const;

    uint moduleType() const { return m_moduleType; }
    // Stores the type and builds a new layout record for it.
    void setModuleType(uint type);
    void handleCustomeModel();
    // For common functions: shows the module and appends the "全部" entry.
    void handleDataForAllModel();
    // The row height, from the layout record and the current entries or messages. Replaces the
    // stored row height of the base.
    double cellHeight() const;

    // A new module from this module's JSON form, with no entries and the same custom view.
    QNMWBModel mutableCopy() const;

    bool operator==(const QNMWBModel &other) const;

private:
    uint m_moduleType = 0;
};

Q_DECLARE_METATYPE(QNMWBModel)

using QNMWBModelPtr = std::shared_ptr<QNMWBModel>;
