#pragma once
// One entry of a workbench module (a function, a figure, the "全部" entry). A value type: the
// module that holds it owns it. Turns the server's concrete route URL into the template form
// the route table knows and hands out the parameters that travel with the route. Any thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantMap>

// Selection state kept for the editing pages: where the entry sits in their grid.
struct QNMWBIndexPath
{
    int section = -1;
    int item = -1;
    bool operator==(const QNMWBIndexPath &) const = default;
};

struct QNMWBItemBaseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString menuId MEMBER menuId)
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString productInstanceId MEMBER productInstanceId)
    Q_PROPERTY(QString productVersionId MEMBER productVersionId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString menuIcon MEMBER menuIcon)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString authCode MEMBER authCode)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(uint itemType MEMBER itemType)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    // After url: a copy made from the JSON form keeps the values taken out of the original URL.
    Q_PROPERTY(QString changeKey MEMBER changeKey)
    Q_PROPERTY(QString changeBosId MEMBER changeBosId)

public:
    static constexpr uint kItemTypeAll = 1;

    QString menuId;
    QString productId;
    QString productInstanceId;
    QString productVersionId;
    QString name;
    QString icon;
    QString menuIcon;
    QString value;
    QString authCode;
    QString key;
    uint itemType = 0;
    QNMWBIndexPath selectedIndexPath;
    bool isSelected = false;
    QString changeKey;
    QString changeBosId;

    QString url() const { return m_url; }
    // Stores the URL in template form: after the last "://", the first path piece (node id)
    // becomes "{bosId}" and the second (key) "{key}" wherever they occur in the URL.
    void setUrl(const QString &url);

    // The entry's own fields and the session's account fields, for the route table. A field
    // without a value is left out; an empty text is kept.
    QVariantMap retParamsDic() const;

    // A new entry made from this entry's JSON form, with the same selection position.
    QNMWBItemBaseModel mutableCopy() const;

    bool operator==(const QNMWBItemBaseModel &) const = default;

private:
    QString m_url;
};

Q_DECLARE_METATYPE(QNMWBItemBaseModel)
