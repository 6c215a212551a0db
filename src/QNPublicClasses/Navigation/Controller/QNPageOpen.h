#pragma once
// Typed hand-off between the pages of one module. A page another page of its module opens has
//     struct Args { ... };                       // what the opener hands over, typed
//     static Page *open(QWidget *from, const Args &args, bool animated = true);
//     void setArgs(const Args &args);
// and `open` is `qnOpenPage<Page>(from, args, animated)`: the page is made, given its Args and
// pushed on `from`'s stack the way a page opened by name is (QNJumpVCViewModel::pushPage), with
// the same animation and the same drop rules. A page that mediator, router or push entries
// still open by name adds
//     static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
//     Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
//     { return qnHandOffParameters(this, params); }
// so its declared keys are read in that one place (QNHandOffMap).
//
// A typed way to a page the opener cannot name: a lower feature of a module opening a page of a
// higher one, which it may not include. The opener fills the page's `Args` (declared in a header
// both see) and calls `QNPageEntry<Args>::open(from, args)`; the page's feature installs its
// `open` for that `Args` when the module registers. Nothing installed is the missing-page case
// and answers like a tap on a page that is not part of the app
// (QNJumpVCViewModel::showMissingPage, under `Args::kPageName`). GUI thread; an installed opener
// lives until replaced.

#include "QNJumpVCViewModel.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <utility>

class QWidget;

// Makes a `Page`, gives it `args` and pushes it on `from`'s stack. Without `from` nothing is made.
template<class Page>
Page *qnOpenPage(QWidget *from, const typename Page::Args &args, bool animated = true)
{
    if (!from)
        return nullptr;
    auto *page = new Page;
    page->setArgs(args);
    return static_cast<Page *>(QNJumpVCViewModel::pushPage(from, page, animated,
                                                           QString::fromLatin1(Page::staticMetaObject.className())));
}

// A by-name opener's parameters, read by the page's own fromVariantMap; the keys taken.
template<class Page>
QStringList qnHandOffParameters(Page *page, const QVariantMap &params)
{
    QStringList taken;
    page->setArgs(Page::fromVariantMap(params, &taken));
    return taken;
}

template<class Args>
class QNPageEntry
{
public:
    using Opener = std::function<QWidget *(QWidget *from, const Args &args, bool animated)>;

    static void install(Opener opener) { slot() = std::move(opener); }
    static bool installed() { return bool(slot()); }

    // The pushed page, or nullptr (nothing to push from, nothing installed, push dropped).
    static QWidget *open(QWidget *from, const Args &args, bool animated = true)
    {
        if (!from)
            return nullptr;
        if (const Opener &opener = slot())
            return opener(from, args, animated);
        return QNJumpVCViewModel::showMissingPage(from, QString::fromLatin1(Args::kPageName));
    }

private:
    static Opener &slot()
    {
        static Opener opener;
        return opener;
    }
};
