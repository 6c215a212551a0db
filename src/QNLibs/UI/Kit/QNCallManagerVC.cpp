#include "QNCallManagerVC.h"

#include "QNLog.h"

#include <QDesktopServices>
#include <QPointer>

namespace {

constexpr int kMinDigits = 6;
constexpr int kMaxLength = 20;

QNCallManagerVC::UrlOpener &opener()
{
    static QNCallManagerVC::UrlOpener fn;
    return fn;
}

bool openUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace

QNCallManagerVC::QNCallManagerVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QNCallManagerVC"));
}

QNCallManagerVC::~QNCallManagerVC() { QNLog(QStringLiteral("QNCallManagerVC被释放")); }

QUrl QNCallManagerVC::telUrlForPhone(const QString &phone)
{
    // Only what a dialler understands: anything else could turn the address into another
    // scheme's payload or a query.
    if (phone.size() < kMinDigits || phone.size() > kMaxLength)
        return {};
    for (const QChar c : phone) {
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ')
                             || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*')
                             || c == QLatin1Char('#');
        if (!allowed)
            return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(phone);
    return url;
}

void QNCallManagerVC::call(const QString &phone, QWidget *inViewController, std::function<void()> failBlock)
{
    const QUrl url = telUrlForPhone(phone);
    if (!url.isValid() || url.isEmpty() || !inViewController) {
        if (failBlock)
            failBlock();
        return;
    }
    // From here on the system decides; the failure callback is not called any more.
    auto *vc = new QNCallManagerVC(inViewController);
    vc->setGeometry(0, 0, 0, 0);
    vc->hide();
    vc->load(url);
}

void QNCallManagerVC::setUrlOpener(UrlOpener fn) { opener() = std::move(fn); }

void QNCallManagerVC::load(const QUrl &url)
{
    if (decidePolicyForNavigationAction(url)) {
        // Nothing but a call is ever loaded; a non-call address has no page to show here.
        deleteLater();
    }
}

bool QNCallManagerVC::decidePolicyForNavigationAction(const QUrl &url)
{
    if (url.scheme() != QLatin1String("tel"))
        return true;
    QPointer<QNCallManagerVC> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, url] {
            openUrl(url);
            // The invisible page has done its work once the address is handed over.
            if (self)
                self->deleteLater();
        },
        Qt::QueuedConnection);
    return false;
}

#include "moc_QNCallManagerVC.cpp"
