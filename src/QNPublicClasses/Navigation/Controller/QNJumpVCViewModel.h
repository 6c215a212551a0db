#pragma once
// Opens a page by class name. Parameters often come from outside the app (route tables, push
// payloads, scans, web pages), so a page takes only what its typed hand-off declares:
//     static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
//     Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
// (QNPageOpen.h), reading its keys through QNHandOffMap; a key path on its view model
// ("viewModel.cyclicQuestId") is such a declared key too. Every other key, and every key for a page
// without a hand-off, is dropped and logged by name (never by value: values may be personal
// data); nothing is set as a property. A name that is no registered page class is asked of the
// mini-app container, titled with the parameter "titleName".
// Pages of one module open each other typed (`Page::open(from, Page::Args{...})`), through
// pushPage below; names and maps are for the mediator, router and push entries. GUI thread only.

#include <QString>
#include <QVariantMap>

class QObject;
class QWidget;

class QNJumpVCViewModel
{
public:
    // A new page (caller owns it) or nullptr. A nib name registered with QNNib builds the page
    // first; without one (or when the nib gives no page) the class's plain constructor does.
    static QWidget *needJumpToVCName(const QString &vcName, const QString &nibName, const QVariantMap &params);
    static QWidget *needJumpToVCName(const QString &vcName, const QVariantMap &params);

    // Creates the page and pushes it on `viewController`'s navigation stack. The pushed page,
    // or nullptr when nothing was pushed (no page made, no stack, a transition running).
    // A name that makes no page is never silent: showMissingPage() answers the tap.
    static QWidget *viewController(QWidget *viewController, const QString &vcName, const QString &nibName,
                                   bool animated, const QVariantMap &params);
    static QWidget *viewController(QWidget *viewController, const QString &vcName, bool animated,
                                   const QVariantMap &params);
    static QWidget *viewController(QWidget *viewController, const QString &vcName, const QVariantMap &params);

    // Pushes `page` (already made and given its arguments; may be null) the way the calls above
    // do: null is the missing page (showMissingPage under `name`); without `from` or a stack to
    // push on, or when the push is dropped during a transition, the page is deleted. The pushed
    // page or nullptr.
    static QWidget *pushPage(QWidget *from, QWidget *page, bool animated, const QString &name = QString());

    // What a tap on a page that is not part of the app shows: the mediator's fallback page
    // pushed on `from`'s navigation stack, or, with no stack to push on, a toast of the same
    // text. The name is logged. Answers the pushed fallback page or nullptr (toast).
    static QWidget *showMissingPage(QWidget *from, const QString &name);

    // Hands `params` to `page` as above; answers the keys its hand-off took.
    static QStringList applyParameters(QObject *page, const QVariantMap &params);
};
