#include "AMConfig.h"

#include "QNConfig.h"
#include "QNUserDefaults.h"

namespace {
QString htmlBase() { return QNConfig::sharedQNConfig().serverHtmlAddress(); }
QString defaultSecretPage() { return htmlBase() + QStringLiteral("secret.html"); }
} // namespace

QString AMConfig::service_url() { return htmlBase() + QStringLiteral("license.html"); }

QString AMConfig::secret_url()
{
    const auto stored = QNUserDefaults::strForKey(QString::fromLatin1(AMSecretUrlKey));
    if (stored && !stored->isEmpty())
        return *stored;
    return defaultSecretPage();
}

void AMConfig::setSecret_url(const std::optional<QString> &url)
{
    const QString value = url && !url->isNull() ? *url : defaultSecretPage();
    QNUserDefaults::setStr(value, QString::fromLatin1(AMSecretUrlKey));
}

QString AMConfig::register_url() { return htmlBase() + QStringLiteral("register.html"); }
