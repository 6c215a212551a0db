#pragma once
// The component library's theme: the brand colour (six hex digits, no "#") and the regular and
// medium brand font names. One object for the process, made on first use and never destroyed;
// the colour and font operations read it at every call, so a change applies to what is made
// afterwards (components already made keep their look). Values live in memory only. GUI thread;
// the first access is thread-safe, the properties carry no lock.

#include <QObject>
#include <QString>

class PZUIThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString brandColorValue READ brandColorValue WRITE setBrandColorValue)
    Q_PROPERTY(QString brandFontName READ brandFontName WRITE setBrandFontName)
    Q_PROPERTY(QString brandFontName_medium READ brandFontName_medium WRITE setBrandFontName_medium)
public:
    static constexpr const char *kDefaultBrandColorValue = "1D72FF";
    static constexpr const char *kDefaultBrandFontName = "PingFangSC";
    static constexpr const char *kDefaultBrandFontName_medium = "PingFangSC-Medium";

    static PZUIThemeManager *manager();

    // Re-branding by a host app; calling without an argument puts the default back. No check,
    // no notification.
    static void updateBrandColorValue(const QString &brandColorValue = QString::fromLatin1(kDefaultBrandColorValue));
    static void updateBrandFontName(const QString &brandFontName = QString::fromLatin1(kDefaultBrandFontName));
    static void updateBrandFontName_medium(
        const QString &brandFontName_medium = QString::fromLatin1(kDefaultBrandFontName_medium));

    QString brandColorValue() const { return m_brandColorValue; }
    void setBrandColorValue(const QString &value) { m_brandColorValue = value; }
    QString brandFontName() const { return m_brandFontName; }
    void setBrandFontName(const QString &name) { m_brandFontName = name; }
    QString brandFontName_medium() const { return m_brandFontName_medium; }
    void setBrandFontName_medium(const QString &name) { m_brandFontName_medium = name; }

private:
    PZUIThemeManager() = default;
    Q_DISABLE_COPY_MOVE(PZUIThemeManager)

    QString m_brandColorValue = QString::fromLatin1(kDefaultBrandColorValue);
    QString m_brandFontName = QString::fromLatin1(kDefaultBrandFontName);
    QString m_brandFontName_medium = QString::fromLatin1(kDefaultBrandFontName_medium);
};
