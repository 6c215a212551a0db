#pragma once
// How the prescription pages open each other by class name: only a page class registered with
// the class registry is made (plain construction, the parameters applied as the page declares
// them) and pushed. An unknown name never becomes a mini-program page: it gets the app's
// missing-page answer instead. The prescription list home is reached the same way, through the
// registry, from the configured page name that names it. GUI thread.

#include <QString>
#include <QVariantMap>

class QWidget;

namespace ECPrescriptionsPageOpener {
// The pushed page, or nullptr (unknown name, no stack, a transition running).
QWidget *open(QWidget *from, const QString &vcName, const QVariantMap &params);
} // namespace ECPrescriptionsPageOpener
