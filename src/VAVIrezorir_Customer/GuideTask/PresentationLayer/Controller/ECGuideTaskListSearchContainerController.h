#pragma once
// The task search "搜索任务": a search field over the result list, which lists every task of the
// guide before anything is typed; the search button or the keyboard's search key searches the
// field's text as typed (an empty text included). Opened by class name with no parameters.
// Owns its result list. GUI thread.

#include "QNBaseViewController.h"

#include <QPointer>

class ECGuideTaskListSearchController;
class QLineEdit;
class QPushButton;

class ECGuideTaskListSearchContainerController : public QNBaseViewController
{
    Q_OBJECT
public:
    // Nothing is handed over: the search starts empty.
    struct Args
    {
    };
    static ECGuideTaskListSearchContainerController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit ECGuideTaskListSearchContainerController(QWidget *parent = nullptr);

    QLineEdit *textField() const { return m_textField; }
    QPushButton *searchButton() const { return m_searchButton; }
    QWidget *listView() const { return m_listView; }
    ECGuideTaskListSearchController *listVC();

    void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_searchBar = nullptr;
    QLineEdit *m_textField = nullptr;
    QPushButton *m_searchButton = nullptr;
    QWidget *m_listView = nullptr;
    QPointer<ECGuideTaskListSearchController> m_listVC;
};
