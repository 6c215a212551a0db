#pragma once
// The component library's theme: the brand colour (six hex digits, no "#") and the regular and
// medium brand font names. One object for the process, made on first use; the colour and font
// operations read it at every call, so a change applies to what is made afterwards. GUI thread.

#include <QString>

class PZUIThemeManager
{
public:
    static PZUIThemeManager *manager();

    QString brandColorValue() const { return m_brandColorValue; }
    void setBrandColorValue(const QString &value) { m_brandColorValue = value; }
    QString brandFontName() const { return m_brandFontName; }
    void setBrandFontName(const QString &name) { m_brandFontName = name; }
    QString brandFontName_medium() const { return m_brandFontName_medium; }
    void setBrandFontName_medium(const QString &name) { m_brandFontName_medium = name; }

    PZUIThemeManager(const PZUIThemeManager &) = delete;
    PZUIThemeManager &operator=(const PZUIThemeManager &) = delete;

private:
    PZUIThemeManager() = default;

    QString m_brandColorValue = QStringLiteral("1D72FF");
    QString m_brandFontName = QStringLiteral("PingFangSC");
    QString m_brandFontName_medium = QStringLiteral("PingFangSC-Medium");
};
