#include "PZUIThemeManager.h"

PZUIThemeManager *PZUIThemeManager::manager()
{
    // Deliberately leaked: the theme outlives every component, including ones torn down after
    // main() returns. The function-local static is the once-only guard.
    static PZUIThemeManager *const instance = new PZUIThemeManager;
    return instance;
}

void PZUIThemeManager::updateBrandColorValue(const QString &brandColorValue)
{
    manager()->setBrandColorValue(brandColorValue);
}

void PZUIThemeManager::updateBrandFontName(const QString &brandFontName)
{
    manager()->setBrandFontName(brandFontName);
}

void PZUIThemeManager::updateBrandFontName_medium(const QString &brandFontName_medium)
{
    manager()->setBrandFontName_medium(brandFontName_medium);
}

#include "moc_PZUIThemeManager.cpp"
