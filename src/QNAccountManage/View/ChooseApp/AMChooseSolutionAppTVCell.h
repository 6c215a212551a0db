#pragma once
// The app row of the solution choice's right table: name, introduction and a choice circle
// whose look follows the app's kind (fixed apps always show chosen, dimmed). GUI thread.

#include "QNBaseTableViewCell.h"

struct AMSolutionAppModel;
class QLabel;

class AMChooseSolutionAppTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMChooseSolutionAppTVCell(CellStyle style = CellStyle::Default,
                                       const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void updateWithSolutionAppModel(const AMSolutionAppModel &model, bool isSelected);

    QLabel *appName() const { return m_appName; }
    QLabel *introduce() const { return m_introduce; }
    QLabel *selectedIcon() const { return m_selectedIcon; }
    // The icon's image name and opacity, as last set.
    QString selectedIconImageName() const { return m_iconName; }
    double selectedIconOpacity() const { return m_iconOpacity; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setIcon(const QString &imageName, double opacity);

    QWidget *m_bgContentView = nullptr;
    QLabel *m_appName = nullptr;
    QLabel *m_introduce = nullptr;
    QLabel *m_selectedIcon = nullptr;
    QString m_iconName;
    double m_iconOpacity = 1.0;
};
