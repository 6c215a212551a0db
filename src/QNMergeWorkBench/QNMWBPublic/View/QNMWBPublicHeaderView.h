#pragma once
// Section header of the workbench's grouped lists: a bold title, an optional grey subtitle and
// on the right either an "添加" button (type 2) or a switch with a grey label (type 3). The
// subtitle doubles as the switch's label. GUI thread; owned by the table that shows it.

#include "QNTableViewCell.h"

#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class PZSwitch;
class QNTableView;

class QNMWBPublicHeaderView : public QNTableViewCell
{
    Q_OBJECT
public:
    enum Type : unsigned { TypeTitle = 1, TypeAdd = 2, TypeSwitch = 3 };
    static constexpr const char *kReuseIdentifier = "QNMWBPublicHeaderView";

    static QNMWBPublicHeaderView *headerView(QNTableView *tableView);
    static QNMWBPublicHeaderView *headerView(QNTableView *tableView, double topDis);
    static QNMWBPublicHeaderView *headerView(QNTableView *tableView, double topDis, bool isCornerRadius);

    explicit QNMWBPublicHeaderView(QWidget *parent = nullptr);

    unsigned type() const { return m_type; }
    double topDis() const { return m_topDis; }
    bool isCornerRadius = false;
    QPointer<QWidget> maskCornerRadiusView;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QPushButton *addButton() const { return m_addButton; }
    PZSwitch *buttonSwitch() const { return m_buttonSwitch; }
    QLabel *selSwitchLabel() const { return m_selSwitchLabel; }

    std::function<void()> addBlock;
    std::function<void(bool isOn)> switchBlock;

    void setUpWithType(unsigned type);
    void setUpTitle(const QString &title, const QString &subTitle);
    void setUpTitle(const QString &title, const QString &subTitle, bool state);
    void setUpTitle(const QString &title, const QString &subTitle, bool state, bool isHiddenSubTitle);
    void setUpHiddenSubTitle(bool hidden);
    void addAction();
    void switchAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    void placeSubviews();

    unsigned m_type = TypeTitle;
    double m_topDis = 20;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QPushButton *m_addButton = nullptr;
    PZSwitch *m_buttonSwitch = nullptr;
    QLabel *m_selSwitchLabel = nullptr;
};
