#pragma once
// The multi-level custom field pop-up: a white sheet under a titled strip holding one tab per
// level of the field's option tree. Made from the field's option parameters ("title", "id",
// "titleInfoList", "level", "selectedCustomFields"); once the deepest level is chosen it closes
// itself half a second later and then hands {"className", "text", "selectedCustomFields"} to
// its block. Closing it by the backdrop hands nothing. Lives from its factory until it closes;
// GUI thread.

#include "ECCustomFieldPageListModel.h"
#include "ECModalPresentationViewController.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>

class ECCustomFieldPageController;
class QLabel;

class ECOBMoreLevelCustomFieldViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using DismissBlock = std::function<void(const QVariantMap &)>;

    static ECOBMoreLevelCustomFieldViewController *controllerWithParams(const QVariantMap &params,
                                                                        DismissBlock dismissBlock);
    // The first level's start record from "title", "id" and the first "titleInfoList" entry.
    static ECCustomFieldPageListModel startRecordWithParams(const QVariantMap &params);

    QWidget *contentView() const { return m_contentView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ECCustomFieldPageController *pageController() const { return m_pageController; }
    DismissBlock dismissBlock() const { return m_dismissBlock; }

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    ECOBMoreLevelCustomFieldViewController() = default;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QVariantMap m_params;
    DismissBlock m_dismissBlock;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    ECCustomFieldPageController *m_pageController = nullptr;
    bool m_completing = false;
};
