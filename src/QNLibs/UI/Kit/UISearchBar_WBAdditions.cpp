#include "UISearchBar_WBAdditions.h"

#include <QHash>

namespace {
struct Appearance
{
    QString title = QStringLiteral("取消");
    QHash<int, QColor> colors;
};

Appearance &searchBarAppearance()
{
    static Appearance a;
    return a;
}
} // namespace

void UISearchBar_WBAdditions::wb_setCancelButtonTitle(const QString &title) { searchBarAppearance().title = title; }

void UISearchBar_WBAdditions::pz_setCancelButtonTitleColor(const QColor &color, int state)
{
    searchBarAppearance().colors.insert(state, color);
}

QString UISearchBar_WBAdditions::cancelButtonTitle() { return searchBarAppearance().title; }

QColor UISearchBar_WBAdditions::cancelButtonTitleColor(int state) { return searchBarAppearance().colors.value(state); }
