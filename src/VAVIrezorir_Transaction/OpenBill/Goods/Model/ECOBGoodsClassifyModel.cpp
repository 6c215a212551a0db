/*
 * Reads goods groups with their nested sub-groups from JSON and builds the styled title of a
 * group. Reading recurses: the mapper writes the childrenClassify property through
 * setChildrenJson, which calls fromJson for each child object. The title takes two steps:
 * manualSettingAttributeString makes the runs and their width, and attributeHtml only turns the
 * present runs into markup, so it gives an empty string before the first step.
 */
#include "ECOBGoodsClassifyModel.h"

#include "QNHexColor.h"
#include "QNModelMapper.h"

#include <QFontMetricsF>
#include <QJsonObject>

#include <limits>

namespace {

QFont ecClassifyFont(double size, bool bold)
{
    QFont font;
    font.setPixelSize(int(size));
    font.setBold(bold);
    return font;
}

QColor ecClassifyColour(const char *hex)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(hex)).value_or(QColor(Qt::black));
}

} // namespace

std::shared_ptr<ECOBGoodsClassifyModel> ECOBGoodsClassifyModel::fromJson(const QJsonObject &json)
{
    auto model = std::make_shared<ECOBGoodsClassifyModel>();
    QNModelMapper::mapInto(model.get(), ECOBGoodsClassifyModel::staticMetaObject, json);
    return model;
}

QJsonArray ECOBGoodsClassifyModel::childrenJson() const
{
    QJsonArray array;
    for (const auto &child : childrenClassify)
        array.append(QNModelMapper::toJson(*child));
    return array;
}

// Replaces the present children; entries that are not objects are dropped, so an array of two
// objects and a number gives two children.
void ECOBGoodsClassifyModel::setChildrenJson(const QJsonArray &children)
{
    childrenClassify.clear();
    for (const QJsonValue &child : children) {
        if (child.isObject())
            childrenClassify.append(fromJson(child.toObject()));
    }
}

// Call again after title, isSelected or secondTitle changes. A chosen "A" with second title "B"
// gives the runs "A" and "/B"; unchosen, the second title is ignored.
void ECOBGoodsClassifyModel::manualSettingAttributeString()
{
    attributeString.clear();
    const QFont titleFont = ecClassifyFont(16, true);
    const QColor titleColour = ecClassifyColour("191919");
    if (!isSelected) {
        attributeString.append({title, ecClassifyFont(14, false), ecClassifyColour("8A8A8F")});
    } else if (secondTitle.isEmpty()) {
        attributeString.append({title, titleFont, titleColour});
    } else {
        attributeString.append({title, titleFont, titleColour});
        attributeString.append({QStringLiteral("/") + secondTitle, ecClassifyFont(13, false), ecClassifyColour("0D0D0D")});
    }
    // Each run is measured in its own font, and the huge rectangle leaves the width unbounded.
    double width = 0;
    for (const ECOBAttributedRun &run : attributeString) {
        const QFontMetricsF metrics(run.font);
        width += metrics.boundingRect(QRectF(0, 0, std::numeric_limits<float>::max(), 50), Qt::TextSingleLine, run.text)
                     .width();
    }
    textWidth = width;
}

QString ECOBGoodsClassifyModel::attributeHtml() const
{
    QString html;
    for (const ECOBAttributedRun &run : attributeString) {
        // Colour and text go in through one arg call, so a "%3" inside a title is not taken for a
        // placeholder.
        html += QStringLiteral("<span style=\"font-size:%1px; font-weight:%2; color:%3;\">%4</span>")
                    .arg(run.font.pixelSize())
                    .arg(run.font.bold() ? 700 : 400)
                    .arg(run.color.name(), run.text.toHtmlEscaped());
    }
    return html;
}

#include "moc_ECOBGoodsClassifyModel.cpp"
