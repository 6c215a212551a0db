/*
 * Builds image addresses that carry their processing steps in the query. A caller's values are
 * first gathered in a PZMediaCenterImageDealModel, refreshMode() then derives the mode from which
 * fields are set, and dealImageModel() writes the address. The order matters for crops, because
 * the writer takes the mode as it finds it and does not derive it. Whether a field is set is
 * judged by its variant being non-null, so a 0 counts as set.
 */
#include "PZMediaCenterDealImage.h"

#include <cmath>

namespace {
bool dealIsSet(const QVariant &value) { return value.isValid() && !value.isNull(); }
} // namespace

PZMediaCenterImageDealModel PZMediaCenterImageDealModel::scaleImageUrl(const QString &url)
{
    PZMediaCenterImageDealModel model;
    // An existing query is dropped because the writer appends its own, starting with a question
    // mark: "a.png?v=1" becomes "a.png".
    model.url = url.section(QLatin1Char('?'), 0, 0);
    model.imageDealType = QStringLiteral("SCALE");
    return model;
}

PZMediaCenterImageDealModel PZMediaCenterImageDealModel::cropImageUrl(const QString &url)
{
    PZMediaCenterImageDealModel model = scaleImageUrl(url);
    model.imageDealType = QStringLiteral("CROP");
    return model;
}

void PZMediaCenterImageDealModel::refreshMode()
{
    const bool w = dealIsSet(width), h = dealIsSet(height);
    // The first match wins, so a percentage decides the mode only when neither side is given. If
    // nothing matches, the mode keeps its earlier value.
    if (imageDealType == QLatin1String("SCALE")) {
        if (w && h)
            mode = QStringLiteral("SCALE_ALL_RATIO");
        else if (w)
            mode = QStringLiteral("SCALE_WIDTH_RATIO");
        else if (h)
            mode = QStringLiteral("SCALE_HEIGHT_RATIO");
        else if (dealIsSet(percentage))
            mode = QStringLiteral("SCALE_ALL_PERCENTAGE");
    } else if (imageDealType == QLatin1String("CROP")) {
        if (w && h)
            mode = QStringLiteral("CROP");
        else if (dealIsSet(iradius))
            mode = QStringLiteral("IRADIUS");
        else if (dealIsSet(rradius))
            mode = QStringLiteral("RRADIUS");
        // A crop with an offset on either axis becomes a cut; this has to follow the size check,
        // which sets the mode it tests.
        if (mode == QLatin1String("CROP") && (dealIsSet(dx) || dealIsSet(dy)))
            mode = QStringLiteral("CUT");
    }
}

QString PZMediaCenterDealImage::numberText(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Texts are returned as they are, even numeric ones: the text "100.0" stays "100.0", while the
    // double 100.0 becomes "100".
    if (value.typeId() == QMetaType::QString || !ok)
        return value.toString();
    // The limit keeps the cast within qint64. Larger and fractional values go through the general
    // format with 15 significant digits.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

QString PZMediaCenterDealImage::dealImageModel(const PZMediaCenterImageDealModel &m)
{
    const auto n = [](const QVariant &v) { return numberText(v); };
    const bool w = dealIsSet(m.width), h = dealIsSet(m.height);
    // Leaves the missing side blank but keeps the "x": width 100 alone gives "/100x", height 50
    // alone gives "/x50".
    auto sizeSegment = [&] {
        if (w && h)
            return QStringLiteral("/%1x%2").arg(n(m.width), n(m.height));
        if (w)
            return QStringLiteral("/%1x").arg(n(m.width));
        if (h)
            return QStringLiteral("/x%1").arg(n(m.height));
        return QString();
    };
    QString address = m.url + QStringLiteral("?imageMogr2");
    if (m.imageDealType == QLatin1String("SCALE")) {
        address += QStringLiteral("/thumbnail");
        // Once both sides are set, the percentage only selects the "!" form and its own value is
        // not written. Without both, 50 gives "/!50p".
        if (dealIsSet(m.percentage))
            address += w && h ? QStringLiteral("/!%1x%2r").arg(n(m.width), n(m.height))
                              : QStringLiteral("/!%1p").arg(n(m.percentage));
        else
            address += sizeSegment();
    } else {
        address += QLatin1Char('/') + m.mode.toLower() + sizeSegment();
        const bool x = dealIsSet(m.dx), y = dealIsSet(m.dy);
        // Offsets continue the size segment and are written as a pair, with 0 for the missing one:
        // a size of 100 by 50 at dx 10 ends in "100x50x10x0".
        if (x && y)
            address += QStringLiteral("x%1x%2").arg(n(m.dx), n(m.dy));
        else if (x)
            address += QStringLiteral("x%1x0").arg(n(m.dx));
        else if (y)
            address += QStringLiteral("x0x%1").arg(n(m.dy));
    }
    // Only one kind of rounding is written; iradius takes precedence over rradius.
    if (dealIsSet(m.iradius))
        address += QStringLiteral("/iradius/") + n(m.iradius);
    else if (dealIsSet(m.rradius))
        address += QStringLiteral("/rradius/") + n(m.rradius);
    if (dealIsSet(m.quality))
        address += QStringLiteral("/quality/") + n(m.quality);
    return address;
}

QString PZMediaCenterDealImage::scaleImageUrl(const QString &url, const QSizeF &size)
{
    return scaleImageUrl(url, size, QVariant(), QVariant(), QVariant());
}

QString PZMediaCenterDealImage::scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage)
{
    return scaleImageUrl(url, size, percentage, QVariant(), QVariant());
}

QString PZMediaCenterDealImage::scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage,
                                              const QVariant &iradius, const QVariant &quality)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::scaleImageUrl(url);
    // Both sides are doubles and therefore always set, so a size of 100 by 50 with no other values
    // gives "?imageMogr2/thumbnail/100x50".
    model.width = size.width();
    model.height = size.height();
    model.percentage = percentage;
    model.iradius = iradius;
    model.quality = quality;
    model.refreshMode();
    return dealImageModel(model);
}

QString PZMediaCenterDealImage::cropImageUrl(const QString &url, double x, double y, double width, double height)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::cropImageUrl(url);
    // The offsets are always set too, so the mode ends as CUT even at 0, 0: a 100 by 50 area there
    // gives "?imageMogr2/cut/100x50x0x0".
    model.dx = x;
    model.dy = y;
    model.width = width;
    model.height = height;
    model.refreshMode();
    return dealImageModel(model);
}
