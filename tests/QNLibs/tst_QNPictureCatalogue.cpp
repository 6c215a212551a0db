#include "QNTestMain.h"
#include <QTest>

#include "HeavyModules.h"
#include "QNImageAsset.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QSet>
#include <QSvgRenderer>

namespace {
const QString kPictureSourceRoot = QNTestRunner::fixturesDir() + QStringLiteral("/../..");

// The text with comments blanked out; string and character literals are kept as they are.
QString pictureScanStripComments(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
            out += text.mid(start, i - start + 1);
        } else if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'/') {
            while (i < text.size() && text.at(i) != u'\n')
                ++i;
            out += u'\n';
        } else if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The picture name a string literal stands for, or "" when it is no picture name. A numbered
// series ("icon_loading_%1") stands for its first member.
QString pictureScanName(QString literal)
{
    literal.replace(QStringLiteral("%1"), QStringLiteral("1"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    return name.match(literal).hasMatch() ? literal : QString();
}

// Every picture name the code asks for: the string literals among the arguments of the calls
// that take a picture name, the names written with QN_PICTURE, and the bundle's image paths.
QStringList pictureScanNames(const QString &source)
{
    const QString text = pictureScanStripComments(source);
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression call(
        QStringLiteral("\\b(imageNamed|itemWithImageName|resetItemCustomButtonViewImage|QN_PICTURE)\\s*\\("));
    QStringList names;
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The argument list runs to the matching parenthesis; literals may hold parentheses.
        qsizetype depth = 1;
        qsizetype i = m.capturedEnd();
        const qsizetype start = i;
        for (; i < text.size() && depth > 0; ++i) {
            const QChar c = text.at(i);
            if (c == u'"') {
                for (++i; i < text.size() && text.at(i) != u'"'; ++i) {
                    if (text.at(i) == u'\\')
                        ++i;
                }
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                --depth;
            }
        }
        const QString arguments = text.mid(start, i - start);
        for (auto lit = literal.globalMatch(arguments); lit.hasNext();) {
            const QString name = pictureScanName(lit.next().captured(1));
            if (!name.isEmpty())
                names << name;
        }
    }
    static const QRegularExpression path(QStringLiteral("\":/images/([A-Za-z0-9_%]+?)(@2x)?(\\.[a-z]+)?\""));
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const QString name = pictureScanName(it.next().captured(1));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Picture names kept in data: the bundle's tables ("iconName") and the sandbox's answers that
// name local pictures ("icon", "menuIcon" without an address).
void pictureScanJson(const QJsonValue &value, const QStringList &keys, QStringList *names)
{
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            pictureScanJson(v, keys, names);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (keys.contains(it.key()) && it.value().isString()) {
                const QString name = pictureScanName(it.value().toString());
                if (!name.isEmpty())
                    names->append(name);
            } else {
                pictureScanJson(it.value(), keys, names);
            }
        }
    }
}

// Name → the first file that uses it.
QMap<QString, QString> pictureNamesInUse()
{
    QMap<QString, QString> uses;
    const QDir root(kPictureSourceRoot);
    QDirIterator sources(root.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &name : pictureScanNames(QString::fromUtf8(file.readAll())))
            uses.insert(name, root.relativeFilePath(file.fileName()));
    }
    const QList<QPair<QString, QStringList>> data{
        {QStringLiteral("resources/tables"), {QStringLiteral("iconName")}},
        {QStringLiteral("tests/fixtures/gateway/api"), {QStringLiteral("icon"), QStringLiteral("menuIcon")}}};
    for (const auto &[folder, keys] : data) {
        QDirIterator files(root.filePath(folder), {QStringLiteral("*.json")}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QStringList names;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            pictureScanJson(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), keys,
                            &names);
            for (const QString &name : std::as_const(names))
                uses.insert(name, root.relativeFilePath(file.fileName()));
        }
    }
    return uses;
}

// The colours of the opaque pixels of an image (anti-aliased edges left out).
QSet<QRgb> pictureOpaqueColours(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) == 255)
                colours.insert(p & 0xFFFFFF);
        }
    }
    return colours;
}

// A catalogue row as written in catalogue.tsv: its drawing, tint column and size in points.
struct PictureRow
{
    QString path;
    bool tinted = false;
    QSize points;
};

QHash<QString, PictureRow> pictureRows()
{
    QHash<QString, PictureRow> rows;
    QFile file(QStringLiteral(":/pictures/catalogue.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (line.startsWith(u'#') || f.size() < 4 || rows.contains(f[0]))
            continue;
        PictureRow row;
        row.path = f[1].startsWith(QLatin1String("icon:")) ? QStringLiteral(":/pictures/icons/%1.svg").arg(f[1].mid(5))
                                                           : QStringLiteral(":/pictures/") + f[1].mid(4);
        row.tinted = f[2] != QLatin1String("-");
        const QStringList side = f[3].split(u'x');
        row.points = f[3] == QLatin1String("-") ? QSize(24, 24)
                                                : QSize(side[0].toInt(), side.value(1, side[0]).toInt());
        rows.insert(f[0], row);
    }
    return rows;
}

// The drawing as QtSvg itself draws it into a box of `points` at two pixels a point: its
// proportions kept, centred, and painted over in `tint` (when valid) where it covers the box.
QImage qtSvgDrawing(const QString &path, const QSize &points, const QColor &tint)
{
    QSvgRenderer renderer(path);
    const QSizeF box(points * 2);
    QImage image(points * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF drawn = renderer.viewBoxF().size().scaled(box, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2), drawn));
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

// How much of each pixel a picture covers, whatever its colour.
QImage pictureCoverage(const QImage &image) { return image.convertToFormat(QImage::Format_Alpha8); }
} // namespace

class tst_QNPictureCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // First: the SVG plugin must not be loaded yet.
    void withoutTheSvgPluginDrawingsAreMissing_data();
    void withoutTheSvgPluginDrawingsAreMissing();
    void drawingsComeOnceThePluginIsThere();
    void drawingsAreQtSvgsOwn_data();
    void drawingsAreQtSvgsOwn();
    void scanFindsOnlyPictureNames_data();
    void scanFindsOnlyPictureNames();
    void scanReachesEveryKindOfUse();
    void everyNameInUseResolves_data();
    void everyNameInUseResolves();
    void everyCatalogueEntryDraws_data();
    void everyCatalogueEntryDraws();
    void tintComesFromTheColourMap_data();
    void tintComesFromTheColourMap();
    void bundlePngWinsAndOddNamesGiveNothing();
    void readyPixelsAreWhatThePngDecodesTo();
    void repeatedLookupIsServedFromTheCache();
    void wholeCatalogueStaysCached();
    void sizeAndTintAreKeptApart_data();
    void sizeAndTintAreKeptApart();
    void fittingDrawsAtItsPointSize_data();
    void fittingDrawsAtItsPointSize();
    void bundleCarriesOnlyTheNamedIconsAndTheirLicence();
};

void tst_QNPictureCatalogue::initTestCase()
{
    // Registers the bundle's resources, which the cases also read directly.
    QVERIFY(!QNImageAsset::catalogueNames().isEmpty());
}

// A machine without the SVG plugin has no drawings: each catalogue picture is as missing as an
// unreadable one (a null image), while bundle PNGs are still drawn; nothing is kept of the miss.
void tst_QNPictureCatalogue::withoutTheSvgPluginDrawingsAreMissing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("points"); // invalid: the catalogue's own size
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<bool>("fitting");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("icon, own size") << "QNMWB_WorkBench_Sel" << QSize() << QColor() << false << false;
    QTest::newRow("icon, asked size and tint") << "am_icon_arrow_right_bule" << QSize(23, 23) << QColor(0xFF0000)
                                               << false << false;
    QTest::newRow("own drawing") << "QNMWB_No_Data_Main" << QSize() << QColor() << false << false;
    QTest::newRow("own drawing, fitted") << "qn_public_workbench_error" << QSize(50, 50) << QColor() << true << false;
    QTest::newRow("animated drawing") << "am_gif_create_loding" << QSize() << QColor() << false << false;
    QTest::newRow("bundle PNG") << "am_icon_password_show" << QSize() << QColor() << false << true;
    QTest::newRow("bundle PNG, asked size and tint") << "am_icon_password_show" << QSize(23, 23) << QColor(0xFF0000)
                                                     << false << true;
}

void tst_QNPictureCatalogue::withoutTheSvgPluginDrawingsAreMissing()
{
    QFETCH(QString, name);
    QFETCH(QSize, points);
    QFETCH(QColor, tint);
    QFETCH(bool, fitting);
    QFETCH(bool, drawn);
    using platform::HeavyModules;
    // Once loaded the plugin stays in use, withheld or not.
    QVERIFY2(!HeavyModules::isLoaded(HeavyModules::Family::Svg), "an earlier case drew an SVG picture");
    HeavyModules::setWithheld(HeavyModules::Family::Svg, true);
    const auto release = qScopeGuard([] { HeavyModules::setWithheld(HeavyModules::Family::Svg, false); });
    const QImage image = fitting           ? QNImageAsset::imageFitting(name, points)
                         : points.isValid() ? QNImageAsset::imageNamed(name, points, tint)
                                            : QNImageAsset::imageNamed(name);
    QCOMPARE(!image.isNull(), drawn);
    QVERIFY(!HeavyModules::isLoaded(HeavyModules::Family::Svg));
}

// The pictures missing above are drawn as soon as the plugin may load: no miss was kept.
void tst_QNPictureCatalogue::drawingsComeOnceThePluginIsThere()
{
    QVERIFY(!QNImageAsset::imageNamed(QStringLiteral("QNMWB_WorkBench_Sel")).isNull());
    QVERIFY(platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Svg));
    QCOMPARE(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_bule"), QSize(23, 23), QColor(0xFF0000)).size(),
             QSize(46, 46));
    QVERIFY(!QNImageAsset::imageNamed(QStringLiteral("QNMWB_No_Data_Main")).isNull());
    QVERIFY(!QNImageAsset::imageFitting(QStringLiteral("qn_public_workbench_error"), QSize(50, 50)).isNull());
    QVERIFY(!QNImageAsset::imageNamed(QStringLiteral("am_gif_create_loding")).isNull());
}

// Every drawing of the catalogue comes out pixel for pixel as QtSvg draws its file: at the row's
// size (its coverage, as the catalogue's tint comes from the colour map; every pixel for an
// untinted row), and at an odd size in an asked colour, which also shows the centring.
void tst_QNPictureCatalogue::drawingsAreQtSvgsOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("points"); // invalid: the row's own size
    QTest::addColumn<QColor>("tint");
    const QHash<QString, PictureRow> rows = pictureRows();
    for (const QString &name : QNImageAsset::catalogueNames()) {
        // An animated drawing's frame depends on the time it is drawn at.
        if (QSvgRenderer(rows.value(name).path).animated())
            continue;
        QTest::addRow("%s", qPrintable(name)) << name << QSize() << QColor();
        QTest::addRow("%s, 17x9 red", qPrintable(name)) << name << QSize(17, 9) << QColor(0xFF0000);
    }
}

void tst_QNPictureCatalogue::drawingsAreQtSvgsOwn()
{
    QFETCH(QString, name);
    QFETCH(QSize, points);
    QFETCH(QColor, tint);
    const PictureRow row = pictureRows().value(name);
    QVERIFY(!row.path.isEmpty());
    if (!points.isValid()) {
        const QImage image = QNImageAsset::imageNamed(name);
        const QImage expected = qtSvgDrawing(row.path, row.points, QColor());
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image.devicePixelRatio(), 2.0);
        if (row.tinted)
            QCOMPARE(pictureCoverage(image), pictureCoverage(expected));
        else
            QCOMPARE(image, expected);
        return;
    }
    const QImage image = QNImageAsset::imageNamed(name, points, tint);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image, qtSvgDrawing(row.path, points, tint));
}

void tst_QNPictureCatalogue::scanFindsOnlyPictureNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("lookup") << "a = QNImageAsset::imageNamed(QStringLiteral(\"am_icon_copy\"));"
                            << QStringList{"am_icon_copy"};
    QTest::newRow("both arms of a choice")
        << "b->setImage(UIImageView_PZ::imageNamed(on ? QStringLiteral(\"x_on\") : QStringLiteral(\"x_off\")));"
        << QStringList{"x_on", "x_off"};
    QTest::newRow("kept apart from its lookup") << "const QString k = QN_PICTURE(\"am_image_logo\");"
                                                << QStringList{"am_image_logo"};
    QTest::newRow("numbered series") << "imageNamed(QStringLiteral(\"icon_loading_%1\").arg(i));"
                                     << QStringList{"icon_loading_1"};
    QTest::newRow("resource path") << "QPixmap(QStringLiteral(\":/images/qn_placeholder@2x.png\"));"
                                   << QStringList{"qn_placeholder"};
    QTest::newRow("bar item with two names")
        << "itemWithImageName(QStringLiteral(\"back\"), QStringLiteral(\"back_high\"), insets, [](QAbstractButton *) {});"
        << QStringList{"back", "back_high"};
    QTest::newRow("other strings are not names")
        << "label->setText(QStringLiteral(\"扫码\")); setObjectName(QStringLiteral(\"qn_backButton\"));"
        << QStringList{};
    QTest::newRow("commented out") << "// imageNamed(QStringLiteral(\"old_name\"))\n/* QN_PICTURE(\"gone\") */"
                                   << QStringList{};
    QTest::newRow("call ends at its parenthesis")
        << "f(imageNamed(QStringLiteral(\"inside\")), QStringLiteral(\"outside\"));" << QStringList{"inside"};
}

void tst_QNPictureCatalogue::scanFindsOnlyPictureNames()
{
    QFETCH(QString, source);
    QFETCH(QStringList, names);
    QCOMPARE(pictureScanNames(source), names);
}

void tst_QNPictureCatalogue::everyNameInUseResolves_data()
{
    QTest::addColumn<QString>("name");
    const QMap<QString, QString> uses = pictureNamesInUse();
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        QTest::addRow("%s (%s)", qPrintable(it.key()), qPrintable(it.value())) << it.key();
}

void tst_QNPictureCatalogue::scanReachesEveryKindOfUse()
{
    // Names the way in shows, one of each kind of use (lookup, kept apart, table, sandbox
    // answer); a scan that misses one of them would let the next test pass on nothing.
    const QMap<QString, QString> uses = pictureNamesInUse();
    for (const char *known : {"QNMWB_WorkBench_Sel", "am_icon_password_show", "am_icon_arrow_right_bule",
                              "qn_placeholder_noMessage", "ec_workbench_goods", "QNMWB_Quick_Scan"})
        QVERIFY2(uses.contains(QString::fromLatin1(known)), known);
}

void tst_QNPictureCatalogue::everyNameInUseResolves()
{
    QFETCH(QString, name);
    const QImage image = QNImageAsset::imageNamed(name);
    QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("no picture \"%1\": add it to resources/pictures/catalogue.tsv").arg(name)));
}

void tst_QNPictureCatalogue::everyCatalogueEntryDraws_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = QNImageAsset::catalogueNames();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_QNPictureCatalogue::everyCatalogueEntryDraws()
{
    QFETCH(QString, name);
    const QImage image = QNImageAsset::imageNamed(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // A row whose icon or drawing is missing or unreadable draws nothing at all.
    QVERIFY2(!pictureOpaqueColours(image).isEmpty(), "the picture is blank");
}

void tst_QNPictureCatalogue::tintComesFromTheColourMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("points");
    QTest::addColumn<QRgb>("colour");

    // Tab bar: the brand colour when chosen, the light grey otherwise, like the tab titles.
    QTest::newRow("chosen tab") << "QNMWB_WorkBench_Sel" << QSize(24, 24) << QRgb(0x1D72FF);
    QTest::newRow("other tab") << "QNMWB_Profile_Nor" << QSize(24, 24) << QRgb(0x999999);
    // The store-created page's enter button: arrow in the link blue "2589FF".
    QTest::newRow("link arrow") << "am_icon_arrow_right_bule" << QSize(16, 16) << QRgb(0x2589FF);
    QTest::newRow("white back chevron") << "qn_navigtionbar_backWhite" << QSize(24, 24) << QRgb(0xFFFFFF);
    QTest::newRow("workbench scan entry") << "QNMWB_Entry_Scan" << QSize(32, 32) << QRgb(0x1D72FF);
}

void tst_QNPictureCatalogue::tintComesFromTheColourMap()
{
    QFETCH(QString, name);
    QFETCH(QSize, points);
    QFETCH(QRgb, colour);
    const QImage image = QNImageAsset::imageNamed(name);
    QCOMPARE(image.size(), points * 2);
    QCOMPARE(pictureOpaqueColours(image), QSet<QRgb>{colour});
}

void tst_QNPictureCatalogue::bundlePngWinsAndOddNamesGiveNothing()
{
    const QImage png(QStringLiteral(":/images/am_icon_password_show@2x.png"));
    QVERIFY(!png.isNull());
    const QImage image = QNImageAsset::imageNamed(QStringLiteral("am_icon_password_show"));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
    // A catalogue row never hides a PNG of the same name: such a row would be dead.
    for (const QString &name : QNImageAsset::catalogueNames())
        QVERIFY2(!QFile::exists(QStringLiteral(":/images/%1@2x.png").arg(name)), qPrintable(name));

    for (const QString &odd : {QString(), QStringLiteral("no_such_picture"), QStringLiteral("../images/am_icon_copy"),
                               QStringLiteral(":/pictures/catalogue.tsv"), QStringLiteral("icons/LICENSE")})
        QVERIFY2(QNImageAsset::imageNamed(odd).isNull(), qPrintable(odd));
}

// The first welcome slide ships as ready pixels: exactly what its PNG decodes to, opaque, at
// the PNG's size in pixels. A picture shipped only as a PNG, or an odd name, has none.
void tst_QNPictureCatalogue::readyPixelsAreWhatThePngDecodesTo()
{
    const QImage png(QStringLiteral(":/images/am_image_welcome_1@2x.png"));
    QVERIFY(!png.isNull());
    const QImage ready = QNImageAsset::readyPixels(QStringLiteral("am_image_welcome_1"));
    QCOMPARE(ready.size(), png.size());
    QCOMPARE(ready.devicePixelRatio(), 1.0);
    QCOMPARE(ready.format(), QImage::Format_RGB32);
    QImage decoded = png.convertToFormat(QImage::Format_RGB32);
    decoded.setDevicePixelRatio(1.0); // the reader takes "@2x" from the file name
    QCOMPARE(ready, decoded);
    // Drawn where they lie: the rows are the bundle's own bytes, after the file's 16-byte header.
    const QResource file(QStringLiteral(":/pixels/am_image_welcome_1"));
    QCOMPARE(file.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(static_cast<const void *>(ready.constBits()), static_cast<const void *>(file.data() + 16));

    for (const QString &none : {QStringLiteral("am_image_welcome_2"), QStringLiteral("am_icon_password_show"), QString(),
                                QStringLiteral("../pixels/am_image_welcome_1"), QStringLiteral("am_image_welcome_1@2x")})
        QVERIFY2(QNImageAsset::readyPixels(none).isNull(), qPrintable(none));
}

void tst_QNPictureCatalogue::repeatedLookupIsServedFromTheCache()
{
    const QImage first = QNImageAsset::imageNamed(QStringLiteral("QNMWB_Entry_Goods"));
    const QImage second = QNImageAsset::imageNamed(QStringLiteral("QNMWB_Entry_Goods"));
    QVERIFY(!first.isNull());
    // The same pixels, not a second rendering.
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

void tst_QNPictureCatalogue::wholeCatalogueStaysCached()
{
    // A list cycling through every picture of the catalogue, full-screen backgrounds included,
    // gets the first renderings back on its second pass.
    const QStringList names = QNImageAsset::catalogueNames();
    QHash<QString, qint64> keys;
    for (const QString &name : names)
        keys.insert(name, QNImageAsset::imageNamed(name).cacheKey());
    for (const QString &name : names)
        QVERIFY2(QNImageAsset::imageNamed(name).cacheKey() == keys.value(name), qPrintable(name));
}

void tst_QNPictureCatalogue::sizeAndTintAreKeptApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("points");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QRgb>("colour");

    // The tab icon of the colour map's brand blue, asked at other sizes and in other colours.
    QTest::newRow("catalogue tint, larger") << "QNMWB_WorkBench_Sel" << QSize(48, 48) << QColor() << QRgb(0x1D72FF);
    QTest::newRow("catalogue tint, smaller") << "QNMWB_WorkBench_Sel" << QSize(12, 12) << QColor() << QRgb(0x1D72FF);
    QTest::newRow("red") << "QNMWB_WorkBench_Sel" << QSize(24, 24) << QColor(0xFF0000) << QRgb(0xFF0000);
    QTest::newRow("green, wide") << "QNMWB_WorkBench_Sel" << QSize(30, 20) << QColor(0x00AA00) << QRgb(0x00AA00);
    QTest::newRow("link arrow in grey") << "am_icon_arrow_right_bule" << QSize(16, 16) << QColor(0x999999)
                                        << QRgb(0x999999);
}

void tst_QNPictureCatalogue::sizeAndTintAreKeptApart()
{
    QFETCH(QString, name);
    QFETCH(QSize, points);
    QFETCH(QColor, tint);
    QFETCH(QRgb, colour);
    // The catalogue's own rendering first, so a wrong key would hand it back.
    const QImage own = QNImageAsset::imageNamed(name);
    const QImage image = QNImageAsset::imageNamed(name, points, tint);
    QCOMPARE(image.size(), points * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(pictureOpaqueColours(image), QSet<QRgb>{colour});
    // Asked again: the same rendering; the catalogue's own one is still its own.
    QCOMPARE(QNImageAsset::imageNamed(name, points, tint).cacheKey(), image.cacheKey());
    QCOMPARE(QNImageAsset::imageNamed(name).cacheKey(), own.cacheKey());
    QVERIFY(own.cacheKey() != image.cacheKey());
}

// A picture fitted into a place of some points fills it along one side, keeps its proportions
// and carries two pixels a point, so it draws at the place's size, not half of it.
void tst_QNPictureCatalogue::fittingDrawsAtItsPointSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("points");
    QTest::newRow("row arrow, 16") << "qn_cell_arrow_right" << QSize(16, 16);
    QTest::newRow("row arrow, wide place") << "qn_cell_arrow_right" << QSize(40, 16);
    QTest::newRow("tab icon, tall place") << "QNMWB_WorkBench_Sel" << QSize(12, 30);
}

void tst_QNPictureCatalogue::fittingDrawsAtItsPointSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, points);
    const QImage natural = QNImageAsset::imageNamed(name);
    QVERIFY(!natural.isNull());
    const QImage image = QNImageAsset::imageFitting(name, points);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    const QSizeF drawn = QSizeF(image.size()) / 2;
    QVERIFY2(drawn.width() <= points.width() && drawn.height() <= points.height(), "inside its place");
    QVERIFY2(qAbs(drawn.width() - points.width()) < 1 || qAbs(drawn.height() - points.height()) < 1,
             "fills its place along one side");
    const double ratio = double(natural.width()) / natural.height();
    QVERIFY2(qAbs(drawn.width() / drawn.height() - ratio) < 0.1, "proportions kept");
    QVERIFY(!pictureOpaqueColours(image).isEmpty());
}

void tst_QNPictureCatalogue::bundleCarriesOnlyTheNamedIconsAndTheirLicence()
{
    QFile catalogue(QStringLiteral(":/pictures/catalogue.tsv"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QSet<QString> named;
    static const QRegularExpression icon(QStringLiteral("^[^#\\t]+\\ticon:([a-z0-9_]+)"),
                                         QRegularExpression::MultilineOption);
    for (auto it = icon.globalMatch(QString::fromUtf8(catalogue.readAll())); it.hasNext();)
        named.insert(it.next().captured(1) + QStringLiteral(".svg"));
    QVERIFY(!named.isEmpty());
    QStringList bundled = QDir(QStringLiteral(":/pictures/icons")).entryList(QDir::Files);
    QVERIFY(bundled.removeOne(QStringLiteral("LICENSE")));
    QCOMPARE(QSet<QString>(bundled.cbegin(), bundled.cend()), named);
    QFile licence(QStringLiteral(":/pictures/icons/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(licence.readAll().contains("Apache-2.0"));
}

QN_TEST_MAIN(tst_QNPictureCatalogue)
#include "tst_QNPictureCatalogue.moc"
