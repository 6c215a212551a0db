// qn-icon-glyphs <font.ttf> <codepoints.scss> <output-dir> <icon-name>...
// Writes "<output-dir>/<icon-name>.svg" for every named icon of the icon font: the glyph's
// outline as one path on the font's 24-unit design grid (viewBox 0 0 24 24), filled black so
// the app can tint it. The codepoints come from the set's SCSS map ("name": hex,).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {
constexpr qreal kGrid = 24.0;

QHash<QString, char32_t> readCodepoints(const QString &path)
{
    QHash<QString, char32_t> codepoints;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return codepoints;
    static const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]+)"));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        codepoints.insert(m.captured(1), char32_t(m.captured(2).toUInt(nullptr, 16)));
    }
    return codepoints;
}

QString number(qreal v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// The path in SVG path syntax; QRawFont gives moves, lines and cubic curves only.
QString svgPathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty())
                d += u'Z';
            d += u'M' + number(e.x) + u' ' + number(e.y);
        } else if (e.isLineTo()) {
            d += u'L' + number(e.x) + u' ' + number(e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += u'C' + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' ' + number(c2.y) + u' '
                 + number(end.x) + u' ' + number(end.y);
            i += 2;
        }
    }
    if (!d.isEmpty())
        d += u'Z';
    return d;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: qn-icon-glyphs <font.ttf> <codepoints.scss> <output-dir> <icon-name>...\n");
        return 2;
    }
    // A build step never opens a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QRawFont font(QString::fromLocal8Bit(argv[1]), kGrid);
    if (!font.isValid()) {
        std::fprintf(stderr, "qn-icon-glyphs: cannot read the font %s\n", argv[1]);
        return 1;
    }
    const QHash<QString, char32_t> codepoints = readCodepoints(QString::fromLocal8Bit(argv[2]));
    if (codepoints.isEmpty()) {
        std::fprintf(stderr, "qn-icon-glyphs: no codepoints in %s\n", argv[2]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "qn-icon-glyphs: cannot create %s\n", argv[3]);
        return 1;
    }
    int failures = 0;
    for (int i = 4; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const auto cp = codepoints.constFind(name);
        if (cp == codepoints.cend()) {
            std::fprintf(stderr, "qn-icon-glyphs: the icon set has no icon \"%s\"\n", argv[i]);
            ++failures;
            continue;
        }
        const char32_t ucs4[] = {*cp};
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(ucs4, 1));
        if (glyphs.size() != 1 || glyphs.first() == 0) {
            std::fprintf(stderr, "qn-icon-glyphs: the font has no glyph for \"%s\"\n", argv[i]);
            ++failures;
            continue;
        }
        // Glyph outlines hang from the baseline (y grows downwards); the design grid's top is
        // one ascent above it.
        QPainterPath path = font.pathForGlyph(glyphs.first());
        path.translate(0, font.ascent());
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" "
                                           "width=\"24\" height=\"24\"><path fill=\"#000\" d=\"%1\"/></svg>\n")
                                .arg(svgPathData(path));
        QSaveFile file(out.filePath(name + QStringLiteral(".svg")));
        if (!file.open(QIODevice::WriteOnly) || file.write(svg.toUtf8()) < 0 || !file.commit()) {
            std::fprintf(stderr, "qn-icon-glyphs: cannot write %s.svg\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
