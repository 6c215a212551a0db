#pragma once
// "搜索客户": a text field and, below it, the search list of a revisit task's customers. Return
// in the field or its "搜索" button searches the field's text as it is (an empty text too).
// Opened by class name with {"cyclicQuestId"}. GUI thread.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include "ECGuideTaskCustomerListSearchController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>
class QLineEdit;
class QPushButton;

class ECGuideTaskCustomerSearchContainerController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> cyclicQuestId;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECGuideTaskCustomerSearchContainerController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideTaskCustomerSearchContainerController(QWidget *parent = nullptr);

    QString cyclicQuestId;

    QLineEdit *textField() const { return m_textField; }
    QPushButton *searchButton() const { return m_searchButton; }
    ECGuideTaskCustomerListSearchController *listController() const { return m_list; }

    void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLineEdit *m_textField = nullptr;
    QPushButton *m_searchButton = nullptr;
    QWidget *m_listArea = nullptr;
    QPointer<ECGuideTaskCustomerListSearchController> m_list;
    ECStoreContext m_store; // handed in the Args
};
