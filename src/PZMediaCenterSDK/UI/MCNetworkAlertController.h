#pragma once
// The media-centre SDK's small alert and sheet presenter, on the app's alert host (an overlay
// over the top-most page). Alert buttons report 0 (left, cancel style) and 1 (right); sheet
// actions report their position from 0 and the cancel button -1. GUI thread.

#include <QString>
#include <QStringList>
#include <functional>

class PZAlertController;

class MCNetworkAlertController
{
public:
    using CompleteBlock = std::function<void(int index)>;

    // A null left title becomes "确定"; a null right title leaves the right button out.
    static PZAlertController *alertWithTitle(const QString &title, const QString &message,
                                             const QString &leftButtonTitle, const QString &rightButtonTitle,
                                             bool rightHighlight, CompleteBlock completeBlock);
    static PZAlertController *alertWithTitle(const QString &title, const QString &message,
                                             const QString &leftButtonTitle, const QString &rightButtonTitle,
                                             CompleteBlock completeBlock);
    static PZAlertController *alertWithTitle(const QString &title, const QString &message, CompleteBlock completeBlock);
    static PZAlertController *alertWithMessage(const QString &message, CompleteBlock completeBlock);
    // An empty or null cancel title leaves the cancel button out.
    static PZAlertController *sheetWithTitle(const QString &title, const QString &message, const QStringList &actions,
                                             const QString &cancleTitle, CompleteBlock completeBlock);
    static PZAlertController *sheetWithTitle(const QString &title, const QString &message, const QStringList &actions,
                                             CompleteBlock completeBlock);

    // Installs these as the domain registry's developer alert and environment-switch sheet.
    static void install();
};
