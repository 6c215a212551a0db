#pragma once
// The state of one after-sale search page: the kind of case searched (2: exchanges), the text,
// the chosen search type and the status shortcut chosen, if any. The search types follow the
// kind: "售后单号" and "换货单号" for exchanges, else "售后单号", "订单编号", "外部售后单号",
// "外部订单编号". Nothing is remembered between pages. Owned by its page; Widgets-free; main thread.

#include "ECOrderManageTypesModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class ECRightsSearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRightsSearchViewModel(QObject *parent = nullptr);
    ~ECRightsSearchViewModel() override;

    qint64 listType = 0;
    QString searchString;
    qint64 selectedIndex = 0;
    std::optional<ECOrderTypesItemModel> itemModel; // the status shortcut chosen

    // Built once, on first read, from listType.
    const QList<ECOrderTypesItemModel> &searchTypeArray();
    static ECOrderTypesItemModel searchItemModelWithName(const QString &name, const QVariant &type);
    QStringList searchTypeNameArray();
    // The value of the chosen type; 0 when the choice is outside the list.
    qint64 searchType();
    QString selectSearchTypeName();

private:
    std::optional<QList<ECOrderTypesItemModel>> m_searchTypeArray;
};
