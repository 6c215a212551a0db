#pragma once
// The brand fonts of the component library. The theme names a font family; when the system
// does not have it, the app's system font (Noto Sans CJK SC, else the default family) is used
// at the same size. Sizes are logical points (pixel sizes of the phone-sized window). GUI thread.

#include <QFont>

#include <optional>

// The design system's text sizes; the raw value is the point size.
enum class PZFontSize {
    size10 = 10, size11, size12, size13, size14, size15, size16, size17,
    size18, size19, size20, size21, size22, size23, size24,
};

class UIFont_PZ
{
public:
    // No case for a value outside 10-24.
    static std::optional<PZFontSize> fontSize(int raw);

    static QFont barndFont(int fontSize);
    static QFont barndFont(PZFontSize fontType);
    // The runtime form: any integer is used as the point size, unchecked.
    static QFont barndFontWithFontType(int fontType);
    static QFont barndMediumFont(int fontSize);

    // The components' default font: the regular brand font at 14 pt as it was when first read.
    static QFont defoutFont();

    // The family standing in for the platform's system font.
    static QString systemFontFamily();
    // Whether the font system knows a family of this name.
    static bool hasFamily(const QString &family);
};
