#include "UISearchBar_WBAdditions.h"

#include <QHash>

namespace {
struct Appearance
{
    QString title = QStringLiteral("取消");
    QHash<int, QColor> colors;
};

Appearance &appearance()
{
    static Appearance a;
    return a;
}
} // namespace

void UISearchBar_WBAdditions::wb_setCancelButtonTitle(const QString &title) { appearance().title = title; }

void UISearchBar_WBAdditions::pz_setCancelButtonTitleColor(const QColor &color, int state)
{
    appearance().colors.insert(state, color);
}

QString UISearchBar_WBAdditions::cancelButtonTitle() { return appearance().title; }

QColor UISearchBar_WBAdditions::cancelButtonTitleColor(int state) { return appearance().colors.value(state); }
