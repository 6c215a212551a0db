#pragma once
// The tabbed part of the multi-level custom field pop-up: one tab per level, titled by the
// option chosen there or "请选择", no tab row for a one-level field. A choice moves on to the
// next level; the deepest one tells the pop-up {"className": "ECCustomFieldPageController",
// "text" (the names joined by "/"), "selectedCustomFields" (one option per level)}. A child of
// the pop-up; GUI thread.

#include "ECCustomFieldPageViewModel.h"
#include "QNBasePageController.h"

#include <memory>

class ECCustomFieldPageController : public QNBasePageController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECCustomFieldPageController(QWidget *parent = nullptr);
    ~ECCustomFieldPageController() override;

    // Made on first use.
    ECCustomFieldPageViewModel *viewModel();
    int currentIndex = 0;

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void setUpUI() override;

private:
    void enterTab(int index);
    void redrawTitles();

    std::unique_ptr<ECCustomFieldPageViewModel> m_viewModel;
};
