#pragma once
// One square tile of the workbench's entry grid: the entry's icon with a count badge and its
// title. Drawn dimmed when the entry is not permitted; redraws itself when the entry's
// permission or badge count changes. Owned by the footer; GUI thread.

#include "QNBaseWorkbenchModel.h"
#include "QNWorkbenchStyle.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QNBadgeView;

class QNWorkbenchFooterItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kDimmedOpacity = 0.2;
    static constexpr const char *kPermittedTitleColor = QNWorkbenchStyle::kPermittedTitleColor;
    static constexpr const char *kDimmedTitleColor = QNWorkbenchStyle::kDimmedTitleColor;

    explicit QNWorkbenchFooterItem(QWidget *parent = nullptr);
    ~QNWorkbenchFooterItem() override;

    static QNWorkbenchFooterItem *workbenchFooterItem() { return new QNWorkbenchFooterItem; }

    const std::shared_ptr<QNBaseWorkbenchModel> &model() const { return m_model; }
    void setModel(const std::shared_ptr<QNBaseWorkbenchModel> &model);
    std::function<void(const std::shared_ptr<QNBaseWorkbenchModel> &)> tapAction;

    QLabel *icon() const { return m_icon; }
    QLabel *labName() const { return m_labName; }
    QWidget *contentView() const { return m_contentView; }
    QNBadgeView *budgeView() const { return m_budgeView; }
    double iconOpacity() const { return m_iconOpacity; }

    void touchEvent();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    std::shared_ptr<QNBaseWorkbenchModel> m_model;
    QLabel *m_icon = nullptr;
    QLabel *m_labName = nullptr;
    QWidget *m_contentView = nullptr;
    QNBadgeView *m_budgeView = nullptr;
    double m_iconOpacity = 1.0;
    QMetaObject::Connection m_jurisdictionConnection;
    QMetaObject::Connection m_badgeConnection;
};
