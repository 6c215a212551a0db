/*
 * Parses material groups and prepares a group's title for display. The styled text and its width
 * are derived from title and isSelected, so manualSettingAttributeString must run again after
 * either changes. Parsing does not call it, so a new record has an empty attributeString until
 * then.
 */
#include "ECMGroupClassifyModel.h"

#include "ECMContentMaterialJson.h"
#include "QNModelMapper.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>

#include <limits>

void ECMGroupClassifyModel::manualSettingAttributeString()
{
    const double pointSize = isSelected ? 16 : 13;
    QNString::Attribute run;
    run.location = 0;
    // Counted in UTF-16 units as QString does, so the one run covers the whole title.
    run.length = title.size();
    run.color = QColor(QString::fromLatin1(isSelected ? "#191919" : "#8A8A8F"));
    run.font = QNString::Font{pointSize, isSelected};
    attributeString = QNString::AttributedString{title, {run}};

    // Measured as one line in a box as wide as it gets and 50 high, leading included.
    const QFont font = QNStyleKit::font(QNStyleKit::Family::System, pointSize, QNStyleKit::Pixels::AsGiven,
                                        QNStyleKit::boldWeight(isSelected));
    // The font has the size and boldness of the run above; if the two part, textWidth no longer
    // fits the title as drawn.
    const QFontMetricsF metrics(font);
    const QRectF box(0, 0, double(std::numeric_limits<float>::max()), 50);
    textWidth = metrics.boundingRect(box, Qt::TextSingleLine, title).width();
}

ECMGroupClassifyModelPtr ECMGroupClassifyModel::modelWithJson(const QJsonObject &json)
{
    return std::make_shared<ECMGroupClassifyModel>(QNModelMapper::map<ECMGroupClassifyModel>(json));
}

QList<ECMGroupClassifyModelPtr> ECMGroupClassifyModel::listWithJson(const QJsonValue &array)
{
    return ECMContentMaterialJson::mapList<ECMGroupClassifyModel>(array, &ECMGroupClassifyModel::modelWithJson);
}

#include "moc_ECMGroupClassifyModel.cpp"
