/*
 * Turns the JSON text of custom fields into display rows and a one-line summary. Writing the
 * property passes non-empty text to the parser, which rebuilds both results together, so they
 * describe the same input. The getter therefore returns the summary, not the text that was
 * written.
 */
#include "ECRightsCustomFieldVoModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void ECRightsCustomFieldVoModel::setCloudCustom(const QString &raw)
{
    if (!QNString::isEmpty(raw))
        opSKuNameStr(raw);
}

void ECRightsCustomFieldVoModel::opSKuNameStr(const QString &raw)
{
    // Cleared before parsing, so text that is no JSON array leaves nothing of an earlier record
    // behind.
    m_cloudCustom.clear();
    cloudCustomKeyValues.clear();
    const QJsonDocument document = QJsonDocument::fromJson(raw.toUtf8());
    if (!document.isArray())
        return;
    QString joined;
    for (const QJsonValue &element : document.array()) {
        // Anything but an object (a bare string, a number) is no field.
        if (!element.isObject())
            continue;
        const QJsonObject field = element.toObject();
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QNModelMapper::textOf(field.value(QStringLiteral("name"))));
        const QString value = QNModelMapper::textOf(field.value(QStringLiteral("value")));
        const QString picture = QNModelMapper::textOf(field.value(QStringLiteral("img")));
        if (!picture.isEmpty()) {
            row->value = picture;
            row->style = 1;
        } else {
            row->value = value;
            row->style = 0;
        }
        row->showUnderLine = true;
        cloudCustomKeyValues.append(row);
        // Picture rows contribute their value text too.
        if (joined.isEmpty())
            joined = value;
        else
            joined += QLatin1Char('/') + value;
    }
    // The last row is known only after the loop, because skipped elements make no row.
    if (!cloudCustomKeyValues.isEmpty())
        cloudCustomKeyValues.constLast()->showUnderLine = false;
    // Blank values count unevenly: "", "red", "" gives "red/".
    m_cloudCustom = joined;
}

#include "moc_ECRightsCustomFieldVoModel.cpp"
