#pragma once
// Named colours. Pages and cells ask for a colour by a theme colour id ("kMain_one",
// "kAssist_sex", "kMain_one&0.05") and the colour map loaded at launch ("QNColorsMap", a
// property list of the bundle whose entries hold their colour under "Color") turns it into a
// colour. The map is loaded once and then only read; lookups run on the GUI thread.

#include <QColor>
#include <QMutex>
#include <QString>
#include <QVariantMap>

class PZThemeManager
{
public:
    static PZThemeManager *sharedInstance();

    // Replaces the map with the bundle's property list of that name; false (map kept) when the
    // bundle has none or it does not read as a dictionary.
    bool changeTheme(const QString &name);

    QVariantMap colorsMap() const;
    void setColorsMap(const QVariantMap &map);
    QVariantMap alphas() const;
    void setAlphas(const QVariantMap &alphas);

    // Never invalid: a null id gives the clear colour, an unknown id black.
    static QColor tm_colorWithID(const QString &colorId);
    // The map's hexadecimal text for the id (looked up as a dotted key path), or "" (logged).
    static QString colorStringWithID(const QString &colorId);
    static QColor verifyColor(const QColor &color);

private:
    PZThemeManager() = default;
    mutable QMutex m_mutex;
    QVariantMap m_colorsMap;
    QVariantMap m_alphas;
};

// The fixed table from two hexadecimal alpha digits ("FF", "80", …) to the alpha they stand
// for, written with two decimals ("1.00", "0.50", …), one entry per hundredth.
class UIColorHexAlphas
{
public:
    static QVariantMap alphas();
};
