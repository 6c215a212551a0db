/*
 * Turns a description of an image operation into a processing address or into a list of
 * server-side operations. The URL helpers follow one path: a factory sets the address and kind,
 * the fields are filled in, refreshMode() derives the mode, and dealImageModel() writes the
 * segments. That order matters, because a crop address takes its operation name from the mode.
 * Descriptions can also be parsed from a compact text, whose values stay strings right into the
 * address.
 */
#include "PZMediaCenterDealImage.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
// Zero counts as set, so a crop offset of 0 is still written; only a null variant means absent.
bool dealIsSet(const QVariant &value) { return value.isValid() && !value.isNull(); }
} // namespace

PZMediaCenterImageDealModel PZMediaCenterImageDealModel::scaleImageUrl(const QString &url)
{
    PZMediaCenterImageDealModel model;
    // The old query is cut off because dealImageModel() appends its own "?": "a.png?v=2" is kept
    // as "a.png".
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

// Width and height come first, and the other fields matter only when they don't settle the mode.
// If nothing relevant is set, or the kind is neither of the two, `mode` keeps its earlier value.
void PZMediaCenterImageDealModel::refreshMode()
{
    const bool w = dealIsSet(width), h = dealIsSet(height);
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
        // An offset turns a plain crop into a cut at a position. With both sides set, every run
        // starts again from "CROP", so calling this twice gives the same result.
        if (mode == QLatin1String("CROP") && (dealIsSet(dx) || dealIsSet(dy)))
            mode = QStringLiteral("CUT");
    }
}

QString PZMediaCenterDealImage::numberText(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text is tested by type, not just by whether it converts, because a string such as "100.0"
    // would convert and then lose its original spelling.
    if (value.typeId() == QMetaType::QString || !ok)
        return value.toString();
    // Below 1e15 a whole double is exact and fits in qint64, so the cast loses nothing. Larger or
    // fractional values are written with up to 15 significant digits, which hides binary rounding:
    // 0.1 + 0.2 gives "0.3".
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

// The scale branch reads the fields directly and ignores `mode`, while the other branch uses it as
// the operation name. A cut of 100 by 50 at (10, 20) gives "?imageMogr2/cut/100x50x10x20"; a scale
// with only a width of 100 gives "?imageMogr2/thumbnail/100x".
QString PZMediaCenterDealImage::dealImageModel(const PZMediaCenterImageDealModel &m)
{
    const auto n = [](const QVariant &v) { return numberText(v); };
    const bool w = dealIsSet(m.width), h = dealIsSet(m.height);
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
        // With both sides set, a percentage selects the form "/!100x50r" and its own number is not
        // written; otherwise a percentage of 50 gives "/!50p".
        if (dealIsSet(m.percentage))
            address += w && h ? QStringLiteral("/!%1x%2r").arg(n(m.width), n(m.height))
                              : QStringLiteral("/!%1p").arg(n(m.percentage));
        else
            address += sizeSegment();
    } else {
        address += QLatin1Char('/') + m.mode.toLower() + sizeSegment();
        // The two offsets are positional, so when just one is set the other is filled with 0: dx
        // of 10 alone adds "x10x0".
        const bool x = dealIsSet(m.dx), y = dealIsSet(m.dy);
        if (x && y)
            address += QStringLiteral("x%1x%2").arg(n(m.dx), n(m.dy));
        else if (x)
            address += QStringLiteral("x%1x0").arg(n(m.dx));
        else if (y)
            address += QStringLiteral("x0x%1").arg(n(m.dy));
    }
    // At most one radius is written, and iradius wins when both are set.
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
    // Both sides come from a QSizeF as doubles and so always count as set, even when 0. The mode
    // is therefore "SCALE_ALL_RATIO" whatever the percentage is.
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
    model.dx = x;
    model.dy = y;
    model.width = width;
    model.height = height;
    // Must run after the fields are set and before the address is built. All four numbers are set
    // here, so the mode becomes "CUT": a 100 by 50 area at the origin ends in "/cut/100x50x0x0".
    model.refreshMode();
    return dealImageModel(model);
}

// "pic.png@crop,w_100_h_50" splits at "@" into the address and the description, then at "," into
// the kind and the pairs. Splitting yields at least one piece even for empty text, so taking the
// first and last piece is valid. An unknown kind leaves imageDealType empty.
PZMediaCenterImageDealModel PZMediaCenterImageDealModel::modelWithImageUrl(const QString &address)
{
    PZMediaCenterImageDealModel model;
    const QStringList pieces = address.split(QLatin1Char('@'));
    model.url = pieces.constFirst();
    const QStringList commaParts = pieces.constLast().split(QLatin1Char(','));
    if (commaParts.constFirst() == QLatin1String("scale"))
        model.imageDealType = QStringLiteral("SCALE");
    else if (commaParts.constFirst() == QLatin1String("crop"))
        model.imageDealType = QStringLiteral("CROP");
    const QStringList keys = commaParts.constLast().split(QLatin1Char('_'));
    // A known key consumes its value as well, so a value is not mistaken for the next key; an
    // unknown key moves on by a single piece. A last key without a value is ignored, and a
    // repeated key keeps its last value.
    for (int i = 0; i + 1 < keys.size(); ++i) {
        const QString &key = keys.at(i);
        QVariant *field = nullptr;
        if (key == QLatin1String("w"))
            field = &model.width;
        else if (key == QLatin1String("h"))
            field = &model.height;
        else if (key == QLatin1String("s"))
            field = &model.percentage;
        else if (key == QLatin1String("q"))
            field = &model.quality;
        else if (key == QLatin1String("x") || key == QLatin1String("dx"))
            field = &model.dx;
        else if (key == QLatin1String("y") || key == QLatin1String("dy"))
            field = &model.dy;
        else if (key == QLatin1String("i"))
            field = &model.iradius;
        else if (key == QLatin1String("r"))
            field = &model.rradius;
        if (field) {
            *field = keys.at(i + 1);
            ++i;
        }
    }
    model.refreshMode();
    return model;
}

QVariantList PZMediaCenterImageDealModel::imageOperationList() const
{
    // Copying a model copies this stored list too, so a copy made after the first read also
    // returns the old list.
    if (m_imageOperationList)
        return *m_imageOperationList;
    QJsonObject parameters;
    if (!mode.isEmpty())
        parameters.insert(QStringLiteral("mode"), mode);
    const std::pair<const char *, const QVariant *> fields[] = {
        {"width", &width}, {"height", &height}, {"percentage", &percentage}, {"quality", &quality},
        {"dx", &dx},       {"dy", &dy},         {"iradius", &iradius},       {"rradius", &rradius}};
    // Values keep their type: a width parsed from text is written as the JSON string "100", one
    // taken from a QSizeF as the number 100.
    for (const auto &[name, value] : fields) {
        if (dealIsSet(*value))
            parameters.insert(QLatin1String(name), QJsonValue::fromVariant(*value));
    }
    if (!scrop.isEmpty())
        parameters.insert(QStringLiteral("scrop"), scrop);
    const QString json = QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Indented));
    QVariantMap operation;
    if (!json.isEmpty())
        operation.insert(QStringLiteral("json"), json);
    // The two "mode" entries differ: the one inside the JSON is the derived mode, such as "CUT",
    // and this outer one is the kind, such as "CROP".
    if (!imageDealType.isEmpty())
        operation.insert(QStringLiteral("mode"), imageDealType);
    m_imageOperationList = QVariantList{operation};
    return *m_imageOperationList;
}

// Has its own name because its parameter types equal those of the five-argument scaleImageUrl(),
// so an overload could not tell rradius from iradius.
QString PZMediaCenterDealImage::scaleImageUrlSizePercentageRradiusQuality(const QString &url, const QSizeF &size,
                                                                          const QVariant &percentage,
                                                                          const QVariant &rradius,
                                                                          const QVariant &quality)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::scaleImageUrl(url);
    model.width = size.width();
    model.height = size.height();
    model.percentage = percentage;
    model.rradius = rradius;
    model.quality = quality;
    model.refreshMode();
    return dealImageModel(model);
}

QString PZMediaCenterDealImage::cropImageUrl(const QString &url, const QRectF &frame)
{
    return cropImageUrl(url, frame.x(), frame.y(), frame.width(), frame.height());
}

namespace {
// Shared by the two radius variants, which each pass null for the other radius. The frame always
// sets size and offsets, so the mode is "CUT" and the radius only adds a segment: a 100 by 100
// frame at the origin with iradius 50 ends in "/cut/100x100x0x0/iradius/50".
QString dealCropWithRadius(const QString &url, const QRectF &frame, const QVariant &iradius, const QVariant &rradius,
                           const QVariant &quality)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::cropImageUrl(url);
    model.dx = frame.x();
    model.dy = frame.y();
    model.width = frame.width();
    model.height = frame.height();
    model.iradius = iradius;
    model.rradius = rradius;
    model.quality = quality;
    model.refreshMode();
    return PZMediaCenterDealImage::dealImageModel(model);
}
} // namespace

QString PZMediaCenterDealImage::cropImageUrl(const QString &url, const QRectF &frame, const QVariant &iradius,
                                             const QVariant &quality)
{
    return dealCropWithRadius(url, frame, iradius, QVariant(), quality);
}

QString PZMediaCenterDealImage::cropImageUrlFrameRradiusQuality(const QString &url, const QRectF &frame,
                                                                const QVariant &rradius, const QVariant &quality)
{
    return dealCropWithRadius(url, frame, QVariant(), rradius, quality);
}

// "pic.png@scale,w_100_q_80" becomes "pic.png?imageMogr2/thumbnail/100x/quality/80".
QString PZMediaCenterDealImage::dealImageUrl(const QString &address)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(address);
    model.refreshMode();
    return dealImageModel(model);
}
