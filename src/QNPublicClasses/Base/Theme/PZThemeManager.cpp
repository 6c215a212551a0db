/*
 * Resolves colour ids against one colour map shared by the whole process. A lookup runs from
 * tm_colorWithID through colorStringWithID, which walks a copy of the map, to the hex parser. The
 * mutex covers only copying the maps in and out, and ids find their entries only once changeTheme
 * or setColorsMap has filled the map.
 */
#include "PZThemeManager.h"

#include "QNHexColor.h"
#include "QNLog.h"
#include "QNPlistUtil.h"

PZThemeManager *PZThemeManager::sharedInstance()
{
    static PZThemeManager manager;
    return &manager;
}

bool PZThemeManager::changeTheme(const QString &name)
{
    const QString path = QNPlistUtil::pathForBundleResource(name, QStringLiteral("plist"));
    if (path.isEmpty())
        return false;
    const QVariant plist = QNPlistUtil::readPlistWithPath(path);
    if (plist.typeId() != QMetaType::QVariantMap)
        return false;
    setColorsMap(plist.toMap());
    return true;
}

QVariantMap PZThemeManager::colorsMap() const
{
    QMutexLocker lock(&m_mutex);
    return m_colorsMap;
}

void PZThemeManager::setColorsMap(const QVariantMap &map)
{
    QMutexLocker lock(&m_mutex);
    m_colorsMap = map;
}

QVariantMap PZThemeManager::alphas() const
{
    QMutexLocker lock(&m_mutex);
    return m_alphas;
}

void PZThemeManager::setAlphas(const QVariantMap &alphas)
{
    QMutexLocker lock(&m_mutex);
    m_alphas = alphas;
}

QString PZThemeManager::colorStringWithID(const QString &colorId)
{
    if (colorId.isEmpty()) {
        QNLog(QStringLiteral("\n\n颜色id为空\n"));
        return {};
    }
    // One copy serves the whole walk, so a theme change meanwhile cannot mix two maps.
    QVariant node = sharedInstance()->colorsMap();
    for (const QString &key : colorId.split(QLatin1Char('.'))) {
        // A missing key leaves an invalid node, caught here or after the loop; "a.b" needs the
        // value under "b" to be a dictionary too.
        if (node.typeId() != QMetaType::QVariantMap) {
            node = QVariant();
            break;
        }
        node = node.toMap().value(key);
    }
    if (node.typeId() != QMetaType::QVariantMap) {
        QNLog(QStringLiteral("\n\n未找到对应颜色:\n%1\n").arg(colorId));
        return {};
    }
    return node.toMap().value(QStringLiteral("Color")).toString();
}

QColor PZThemeManager::verifyColor(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::black);
}

QColor PZThemeManager::tm_colorWithID(const QString &colorId)
{
    // Only a null id is clear; an empty but non-null one goes on to the lookup and is logged.
    if (colorId.isNull())
        return QColor(Qt::transparent);
    QColor color;
    if (colorId.contains(QLatin1Char('&'))) {
        const QStringList parts = colorId.split(QLatin1Char('&'));
        const QString hex = colorStringWithID(parts.at(0));
        const QString alpha = parts.at(1);
        // The dot decides: "kMain_one&0.05" passes 0.05 as a separate opacity, while
        // "kMain_one&80" appends 80 to the hex text before parsing.
        if (alpha.contains(QLatin1Char('.')))
            color = QNHexColor::colorWithHexString(hex, alpha.toDouble());
        else
            color = QNHexColor::colorWithHexString(hex + alpha).value_or(QColor());
    } else {
        color = QNHexColor::colorWithHexString(colorStringWithID(colorId)).value_or(QColor());
    }
    return verifyColor(color);
}

QVariantMap UIColorHexAlphas::alphas()
{
    static const QVariantMap table = [] {
        QVariantMap map;
        for (int hundredths = 100; hundredths >= 0; --hundredths) {
            // For 50: (12750 + 50) / 100 = 128, so "80" maps to "0.50"; steps of 2.55 keep the
            // keys distinct.
            const int byte = (hundredths * 255 + 50) / 100; // nearest integer, a half going up
            const QString key = QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
            map.insert(key, QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0')));
        }
        return map;
    }();
    return table;
}
