#pragma once
// "个人信息处理规则": the published versions of the privacy rules as the server lists them,
// each row the version's date and title; a tap opens the version's document in the app's web
// page. Loaded once when the page loads. GUI thread; owned by its navigation stack.

#include "AMPrivacyPolicyModel.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QList>

class AMPrivacyPolicyVC : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    // What a version list that cannot be read is told with.
    static QString versionsUnreadableText() { return QStringLiteral("隐私政策数据有误，请稍后重试"); }
    Q_INVOKABLE explicit AMPrivacyPolicyVC(QWidget *parent = nullptr);
    ~AMPrivacyPolicyVC() override;

    QNTableView *tableView();
    QList<AMPrivacyPolicyModel> dataArray() const { return m_dataArray; }

    // "yyyy-MM-dd   title": the date of `updateTime` (milliseconds) in the device's time zone.
    static QString rowText(const AMPrivacyPolicyModel &model);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initUI();
    void requestData();

    QNTableView *m_tableView = nullptr;
    QList<AMPrivacyPolicyModel> m_dataArray;
};
