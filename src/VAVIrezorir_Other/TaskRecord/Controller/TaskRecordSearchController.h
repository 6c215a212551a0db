#pragma once
// "搜索任务": a search bar over one task list. The list first shows the tasks of the tab the
// user came from (its status, the filter's conditions); a search by operating account then
// lists the matching tasks. Works on its own query parameter, so the centre's tabs are not
// affected. GUI thread.

#include "ECTaskRecordCenterViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

class ECTaskRecordSubController;
class QLineEdit;
class QPushButton;

class TaskRecordSearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TaskRecordSearchController(QWidget *parent = nullptr);
    ~TaskRecordSearchController() override;

    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    const ECTaskRecordQueryParameterPtr &queryParameter() const { return m_queryParameter; }
    void setQueryParameter(const ECTaskRecordQueryParameterPtr &parameter) { m_queryParameter = parameter; }

    ECTaskRecordSubController *listViewController();
    QWidget *searchBgView() const { return m_searchBgView; }
    QLineEdit *searchBarTextFild() const { return m_searchBarTextFild; }
    QPushButton *searchBtn() const { return m_searchBtn; }

    // The button: searches for the text as typed, or tells the user to type an account.
    void searchAction();
    // The return key: the same search, without a word when the text is blank.
    bool textFieldShouldReturn();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void layoutParts();

    int m_status = 0;
    ECTaskRecordQueryParameterPtr m_queryParameter;
    QPointer<ECTaskRecordSubController> m_listViewController;
    QWidget *m_searchBgView = nullptr;
    QLineEdit *m_searchBarTextFild = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QWidget *m_bgView = nullptr;
};
