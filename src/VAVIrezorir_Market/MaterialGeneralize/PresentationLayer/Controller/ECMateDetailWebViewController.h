#pragma once
// The web page of one promotion material, opened by class name from the material lists with
// "webPath", "type", "elementid", "cyclicQuestId" and "baseModel" (the list's own item, not a
// copy: share information fetched here stays on it). A share button on the navigation bar
// fetches the share information once, reports the tap on "activitydetail" and opens the share
// sheet. GUI thread; owned by the navigation stack.

#include "ECActivitySubjectViewModel.h"
#include "ECStoreContext.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "QNBaseWebViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMateDetailWebViewController : public QNBaseWebViewController
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString elementid MEMBER elementid)
    Q_PROPERTY(ECMaterialGeneralizeSubModelPtr baseModel MEMBER baseModel)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<int> type;
        std::optional<QString> cyclicQuestId;
        std::optional<QString> elementid;
        std::optional<ECMaterialGeneralizeSubModelPtr> baseModel;
        // Typed openers only: by name the base takes "webPath".
        std::optional<QString> webPath;
        std::optional<ECStoreContext> store;
    };
    static ECMateDetailWebViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    static constexpr const char *PageName = "activitydetail";

    Q_INVOKABLE explicit ECMateDetailWebViewController(QWidget *parent = nullptr);
    ~ECMateDetailWebViewController() override;

    int type = 0;
    QString cyclicQuestId; // may be null, empty or not a number
    QString elementid;
    ECMaterialGeneralizeSubModelPtr baseModel;

    // Made on first use; it carries no task id, so a fetch from here sends none.
    ECActivitySubjectViewModel *viewModel();

    void addBarButtonItems();
    void showShareView();
    void collectionMaterialDatModel(const ECMaterialGeneralizeSubModelPtr &model) const;
    // The number the task id text begins with; 0 when there is none.
    static qint64 leadingNumber(const QString &text);

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECActivitySubjectViewModel> m_viewModel;
};
