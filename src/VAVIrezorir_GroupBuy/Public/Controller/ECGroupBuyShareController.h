#pragma once
// The activity share sheet: slides up over the page, reads the activity's share data and offers
// a chat share (a mini-program card when the activity has a mini program, else a link card), a
// moments share, "复制链接", the two posters when their codes exist, and "多图分享". Every tap is
// reported under the opener's page name. show() presents it in a stack of its own, which owns
// it. GUI thread.

#include "ECGroupBuyShareViewModel.h"
#include "ECStoreContext.h"
#include "QNShareController.h"

#include <QVariantMap>

#include <memory>

class ECGroupBuyShareController : public QNShareController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupBuyShareController(QWidget *parent = nullptr);
    ~ECGroupBuyShareController() override;

    // The store the sheet shares for, handed by its opener.
    ECStoreContext store;
    QString shareFromeDot;
    QString activityId;
    QString grouponId;

    ECGroupBuyShareViewModel *viewModel();
    void show() override;
    void shareAction(const QNShareItemModel &item);
    void copyText();
    // The items laid out, for the tests and the walk.
    QList<QNShareItemModel> shownItems() const { return m_items; }
    // What a tap event of the sheet carries: keys whose value is missing are left out.
    QVariantMap dotParams(const QString &pagename, const QString &elementid, const QString &eventtype) const;

protected:
    // The community store's share: set by its sheet before show().
    bool m_forStore = false;

private:
    void loadShareInfo();
    void shareMiniProgram();
    void shareImages();
    void dotActionPagename(const QString &pagename, const QString &elementid, const QString &eventtype);

    std::unique_ptr<ECGroupBuyShareViewModel> m_viewModel;
    QList<QNShareItemModel> m_items;
};
