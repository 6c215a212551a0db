#pragma once
// The merchant workbench's header in the merchant, store and pickup-point scenes: two counters
// side by side, each a number over its title, that open the order, after-sale or verification
// list when the user holds the permission. The workbench page embeds it, sizes its header area
// to headerHeight (150) and asks it to load each time it comes on screen. GUI thread; lives as
// long as the page that holds it.

#include "ECWorkBenchBaseHeaderController.h"

#include <QVariantMap>

#include <memory>

class ECWorkBenchBusinessHeaderViewModel;
class QLabel;
class QPushButton;

class ECWorkBenchBusinessHeaderController : public ECWorkBenchBaseHeaderController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECWorkBenchBusinessHeaderController(QWidget *parent = nullptr);
    ~ECWorkBenchBusinessHeaderController() override;

    ECWorkBenchBusinessHeaderViewModel *viewModel();
    QLabel *ordersLabel() const { return m_ordersLabel; }
    QLabel *ordersTitleLabel() const { return m_ordersTitleLabel; }
    QLabel *rightsLabel() const { return m_rightsLabel; }
    QLabel *rightsTitleLabel() const { return m_rightsTitleLabel; }
    QPushButton *ordersButton() const { return m_ordersButton; }
    QPushButton *rightsButton() const { return m_rightsButton; }

    void setTitlesVerication();
    void doingLoadMessage() override;
    void fillData(const QVariantMap &data);
    void ordersBtnAction();
    void rightsBtnAction();
    void headerBtnAction(quint64 index);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutParts();

    std::unique_ptr<ECWorkBenchBusinessHeaderViewModel> m_viewModel;
    QLabel *m_ordersLabel = nullptr;
    QLabel *m_ordersTitleLabel = nullptr;
    QLabel *m_rightsLabel = nullptr;
    QLabel *m_rightsTitleLabel = nullptr;
    QPushButton *m_ordersButton = nullptr;
    QPushButton *m_rightsButton = nullptr;
};
