#pragma once
// One material group ("ZODud.guide.queryMaterialGroup" answers a list of these). The group
// navigation marks the chosen group in place (isSelected) and asks it for its styled title.
//
// The styled title is data, not a widget type: a QNString::AttributedString whose one run
// carries the colour and the described font (size, bold), which the navigation renders. Its
// width is measured with the app's system face, so manualSettingAttributeString needs a
// QGuiApplication. Main thread.

#include "QNBaseModel.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECMGroupClassifyModel;
using ECMGroupClassifyModelPtr = std::shared_ptr<ECMGroupClassifyModel>;

struct ECMGroupClassifyModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString classifyId MEMBER classifyId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double textWidth MEMBER textWidth)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_CLASSINFO("qn.key.classifyId", "id")

public:
    QString classifyId;
    QString title;
    // Width in points of attributeString on one line; set by manualSettingAttributeString.
    double textWidth = 0;
    bool isSelected = false;
    QNString::AttributedString attributeString;

    // Rebuilds attributeString and textWidth from title and isSelected: bold 16 pt "#191919"
    // when selected, regular 13 pt "#8A8A8F" otherwise.
    void manualSettingAttributeString();

    static ECMGroupClassifyModelPtr modelWithJson(const QJsonObject &json);
    // Elements that are not objects are skipped; anything but an array gives an empty list.
    static QList<ECMGroupClassifyModelPtr> listWithJson(const QJsonValue &array);
};
