#pragma once
// The search page of the activity-subject, interactive-marketing and image-text lists: the
// search band above the list of the page's type in search mode, which first lists everything
// of the type (and task); each search replaces the search text and reloads from page 1.
// Opened by class name with "type" and "cyclicQuestId". GUI thread; owned by the navigation
// stack, it owns its result list.

#include "QNBaseViewController.h"

class ECActivitySubjectController;
class ECMaterialSearchBar;
class QLineEdit;
class QNButton;

class ECSearchActivitySubjectController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)

public:
    Q_INVOKABLE explicit ECSearchActivitySubjectController(QWidget *parent = nullptr);

    int type = 0;
    QString cyclicQuestId;
    QString placeholder;

    ECActivitySubjectController *listViewController();
    QWidget *searchBgView() const;
    QLineEdit *searchBarTextFild() const;
    QNButton *searchBtn() const;
    QWidget *bgView() const { return m_bgView; }

    void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    ECMaterialSearchBar *m_searchBar = nullptr;
    QWidget *m_bgView = nullptr;
    ECActivitySubjectController *m_listViewController = nullptr;
};
