#pragma once
// Places a phone call from any page. An invisible child page is added to the calling page and
// hands the "tel:" address to the system's opener (the desktop's handler shows its own
// confirmation), then removes itself. Only numbers made of digits, spaces and "+-*#" (6 to 20
// characters) become an address, so a page can never open anything but a call. GUI thread.

#include <QUrl>
#include <QWidget>
#include <functional>

class QNCallManagerVC : public QWidget
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl &url)>;

    explicit QNCallManagerVC(QWidget *parent = nullptr);
    ~QNCallManagerVC() override;

    // failBlock runs (when given) for a number that cannot be called; never once dialling began.
    static void call(const QString &phone, QWidget *inViewController, std::function<void()> failBlock);
    // The "tel:" address for a number, or an empty URL when the number is refused.
    static QUrl telUrlForPhone(const QString &phone);
    // Tests replace the system opener; an empty function restores it.
    static void setUrlOpener(UrlOpener opener);

    // The navigation decision: a "tel" address is handed to the opener (queued) and the load
    // is cancelled (false); anything else may load (true).
    bool decidePolicyForNavigationAction(const QUrl &url);
    void load(const QUrl &url);
};
