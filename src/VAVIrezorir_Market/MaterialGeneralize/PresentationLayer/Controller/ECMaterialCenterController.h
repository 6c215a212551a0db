#pragma once
// The material promotion centre: four tabs of promotion material (decorated shop pages,
// activity subjects, interactive marketing, image-text material), each a paged list. Opened by
// class name with "cyclicQuestId" (number or decimal text; missing or 0: no task) and "title".
// For a guide task every tab works for the task and a bar button shows the task's description.
// GUI thread; owned by the navigation stack, it owns its tab pages.

#include "ECMaterialCenterViewModel.h"
#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECActivitySubjectController;
class ECShopPageController;

class ECMaterialCenterController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> cyclicQuestId;
        std::optional<QString> title;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECMaterialCenterController(QWidget *parent = nullptr);
    ~ECMaterialCenterController() override;

    qint64 cyclicQuestId = 0;
    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    ECShopPageController *shopPageVc() const { return m_shopPageVc; }
    ECActivitySubjectController *activitySubjectVc() const { return m_activitySubjectVc; }
    ECActivitySubjectController *activityMarketVc() const { return m_activityMarketVc; }
    ECActivitySubjectController *imageTextMaterialVc() const { return m_imageTextMaterialVc; }
    ECMaterialCenterViewModel *viewModel();

    // Asks the customer module for the task's description pop-up.
    void clickTipItemAction();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECMaterialCenterViewModel> m_viewModel;
    ECShopPageController *m_shopPageVc = nullptr;
    ECActivitySubjectController *m_activitySubjectVc = nullptr;
    ECActivitySubjectController *m_activityMarketVc = nullptr;
    ECActivitySubjectController *m_imageTextMaterialVc = nullptr;
};
