#pragma once
// Makes an icon font of the application bundle available by name. GUI thread.

#include <QString>

class UIFont_RegisterFont
{
public:
    // Nothing when a font family of that name is already known; otherwise registers
    // "<bundleDir>/<fontName>.ttf". A file that is missing or not a font only logs
    // "Failed to load font: <reason>". Returns whether the font is available afterwards.
    static bool registerIconFont(const QString &fontName,
                                 const QString &bundleDir = QStringLiteral(":/bundle"));
};
