#pragma once
// The colour and font helpers the modules' style headers are written with: hexadecimal colour
// text, theme colour ids and the fonts that stand for the design's system faces. The style
// headers differ in what a text that is no colour gives, in the face they use and in how a size
// in design points becomes pixels; those differences are the arguments here, so each header
// keeps exactly what its pages show. Stateless; colours from any thread, fonts on the GUI thread.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace QNStyleKit {

// 3, 4, 6 or 8 hex digits with an optional "#" or "0x"; any other text gives `fallback`.
QColor hex(const QString &text, const QColor &fallback);
QColor hex(const char *text, const QColor &fallback);
// The number the text starts with (every "#" dropped), always opaque; black where the text
// starts with no hex digit. For styles that never want an invalid colour back.
QColor leadingHex(const char *text);

// The colour map's colour for a theme id ("kMain_one", "kMain_one&0.05").
QColor theme(const char *id);

// The face a style draws its text with.
enum class Family {
    AppDefault, // the application's default font, family left unset
    Cjk,        // "Noto Sans CJK SC" by name, the desktop's stand-in for the design's faces
    System,     // the system family the component library resolved (the CJK face where installed)
};

// How a size in design points becomes a pixel size.
enum class Pixels {
    Rounded, // to the nearest whole pixel, never below one
    AsGiven, // the caller's whole pixels, unchanged
};

// No weight leaves it unset, so the font takes the weight of the widget it is set on.
QFont font(Family family, double size, Pixels pixels, std::optional<QFont::Weight> weight = std::nullopt);
// The face a design names ("DINAlternate-Bold", "PingFangSC-Semibold") asked for by that name at
// `weight`, falling back where the face is missing; sizes rounded to whole pixels.
QFont named(const QString &face, double size, QFont::Weight weight);
// Bold or normal, as the headers' `bold` flags mean.
inline QFont::Weight boldWeight(bool bold) { return bold ? QFont::Bold : QFont::Normal; }

} // namespace QNStyleKit
