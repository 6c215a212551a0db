#pragma once
// The area-code picker: an overlay over the key window titled "选择国家和地区" with the phone
// zones in the server's order, the caller's zone checked. Tapping a zone hands back its display
// code and zone code and closes; a tap outside the list (the dimmed area or the title) closes
// without an answer. Make it, call filterViewControllerdefaultAreaStr, then show. It deletes
// itself once dismissed. GUI thread.

#include "ECSelectedAreaViewModel.h"
#include "QNTableView.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

class ECSelectedAreaViewController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using DidSelectedBlock = std::function<void(const QString &displayName, const QString &zone)>;

    explicit ECSelectedAreaViewController(QWidget *parent = nullptr);
    ~ECSelectedAreaViewController() override;

    ECSelectedAreaViewController *filterViewControllerdefaultAreaStr(const QString &showZonStr,
                                                                     DidSelectedBlock didSelectedBlock);
    void show();
    void dismiss();

    qsizetype selectedIndex() const { return m_selectedIndex; }
    QVariantList zoneMutArr() const { return m_zoneMutArr; }
    QLabel *titleLabel();
    QNTableView *tableView();
    ECSelectedAreaViewModel *viewModel();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void subViewLayout();
    void requestData();
    void reloadSubViews();

    QString m_showZonStr;
    DidSelectedBlock m_didSelectedBlock;
    qsizetype m_selectedIndex = 0;
    QVariantList m_zoneMutArr;
    QLabel *m_titleLabel = nullptr;
    QNTableView *m_tableView = nullptr;
    std::unique_ptr<ECSelectedAreaViewModel> m_viewModel;
};
