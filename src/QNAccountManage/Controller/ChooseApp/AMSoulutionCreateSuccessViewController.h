#pragma once
// The page that ends a creation on the older solution-group road. The opener hands it the
// chosen solution and the creation answer's data before pushing it (the page may not have a
// view yet); it shows the solution's web address (tap copies it) and enters the store, or closes
// when the server says the store cannot be used yet. GUI thread.

#include "AMSelAccountModel.h"
#include "QNBaseViewController.h"

#include <QVariantMap>

struct AMSolutionInfoModel;
class PZButton;
class QLabel;

class AMSoulutionCreateSuccessViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMSoulutionCreateSuccessViewController(QWidget *parent = nullptr);

    void setSolutionCellInfo(const AMSolutionInfoModel &solution);
    // Takes appUsed from the answer and builds the record to enter: the stored user's fields
    // with the answer's fields over them.
    void setSoulutionDict(const QVariantMap &data);
    void setAppUsed(qint64 appUsed);
    void copyUrl();
    void enterStore();
    static bool isSelectLocalLife(const AMSelAccountModel &model);

    const AMSelAccountModel &solutionInfo() const { return m_solutionInfo; }
    qint64 appused() const { return m_appused; }
    PZButton *showUrlBtn() const { return m_showUrlBtn; }
    PZButton *enterStoreButton() const { return m_enterStore; }
    // The image the enter button shows beside its title; empty for none.
    QString enterStoreImageName() const { return m_enterImageName; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *concentLabel() const { return m_concentLabel; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    AMSelAccountModel m_solutionInfo;
    qint64 m_appused = 0;
    QString m_enterImageName;
    // Made at construction so the setters can run before the view is shown.
    QLabel *m_successImg = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_concentLabel = nullptr;
    PZButton *m_showUrlBtn = nullptr;
    PZButton *m_enterStore = nullptr;
};
