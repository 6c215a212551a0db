#pragma once
// Lets the network layer ask the user something without knowing which page is on screen:
// a one- or two-button alert, or an action sheet, shown on the current window's root page.
// The widgets live in the UI library, which installs itself as the presenter; without one
// (headless services, early start-up) nothing is shown and the call answers false.
// Button indexes: alert left button 0, right button 1; sheet actions 0..n-1, cancel -1.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class PZNetworkServiceAlertController
{
public:
    using Block = std::function<void(qint64 index)>;

    class Presenter
    {
    public:
        virtual ~Presenter() = default;
        virtual bool presentAlert(const QString &title, const QString &message, const QString &leftTitle,
                                  const QString &rightTitle, bool rightHighlight, Block block) = 0;
        virtual bool presentSheet(const QString &title, const QString &message, const QStringList &actions,
                                  const QString &cancelTitle, Block block) = 0;
    };
    static void setPresenter(std::shared_ptr<Presenter> presenter);

    static bool alertWithMessage(const QString &message, Block block);
    static bool alertWithTitle(const QString &title, const QString &message, Block block);
    static bool alertWithTitle(const QString &title, const QString &message, const QString &leftButtonTitle,
                               const QString &rightButtonTitle, Block block);
    // Texts arrive as variants where callers may hand over anything: a title, message or right
    // title that is neither absent nor text shows nothing; a left title that is not text is "确定".
    static bool alertWithTitle(const QVariant &title, const QVariant &message, const QVariant &leftButtonTitle,
                               const QVariant &rightButtonTitle, bool rightHighlight, Block block);
    static bool sheetWithTitle(const QString &title, const QString &message, const QStringList &actions, Block block);
    static bool sheetWithTitle(const QString &title, const QString &message, const QStringList &actions,
                               const QString &cancleTitle, Block block);
};
