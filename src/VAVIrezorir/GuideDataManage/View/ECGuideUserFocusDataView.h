#pragma once
// The followed block of data management: the period's name as its title, the hint "拖动调整位置",
// the button "数据说明" that opens the explanation sheet (made on the first tap, shown again with
// the explanations held then), and the followed figures below. GUI thread; owned by the page.

#include "ECGuideWorkBenchDMModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ECGuideUserFocusDataChildController;
class ECGuideWB_DataDescViewController;
class QLabel;
class QPushButton;

class ECGuideUserFocusDataView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideUserFocusDataView(QWidget *parent = nullptr);

    void setCycleName(const QString &name);
    void setDataSource(QList<ECGuideWorkBenchDMItemPtr> *list);
    void setDataDescList(const QList<ECGuideWorkBenchDataDescGroupModel> *list) { m_dataDescList = list; }
    void setDeleteItemActionBlock(std::function<void(const ECGuideWorkBenchDMItemPtr &)> block)
    {
        m_deleteItemActionBlock = std::move(block);
    }
    void showDataDescAction();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QPushButton *descButton() const { return m_descButton; }
    ECGuideWB_DataDescViewController *descViewController();
    ECGuideUserFocusDataChildController *contentViewController() const { return m_contentViewController; }

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QPushButton *m_descButton = nullptr;
    ECGuideUserFocusDataChildController *m_contentViewController = nullptr;
    QPointer<ECGuideWB_DataDescViewController> m_descViewController;
    const QList<ECGuideWorkBenchDataDescGroupModel> *m_dataDescList = nullptr;
    std::function<void(const ECGuideWorkBenchDMItemPtr &)> m_deleteItemActionBlock;
};
