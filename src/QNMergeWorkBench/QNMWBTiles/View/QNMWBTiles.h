#pragma once
// The three entry tiles of the workbench's grids: the icon tile (remote icon over a small
// title), the card tile (a bordered card with drag handle and title) and the data tile (a
// figure's background with its title). Each may carry a corner mark that says what a tap
// does: remove (1), add (2) or nothing, already chosen (3); 0 hides it. Passive views filled
// with plain values by their host; GUI thread; owned by their grid.

#include <QWidget>

class QLabel;

namespace QNMWBTileFlag {
enum : uint { None = 0, Delete = 1, Add = 2, Selected = 3 };
// The mark's picture for a flag; empty for 0 and for values outside 1 to 3.
QString imageName(uint flagType);
} // namespace QNMWBTileFlag

class QNMWBModulesCVCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBModulesCVCell";
    explicit QNMWBModulesCVCell(QWidget *parent = nullptr);

    QLabel *iconImageView() const { return m_iconImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *flagImageView();
    QString title() const { return m_title; }

    void setUpTitle(const QString &title, const QString &imageUrl, uint flagType = QNMWBTileFlag::None);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_iconImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_flagImageView = nullptr;
    QString m_title;
};

class QNMWBCModulesCVCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBCModulesCVCell";
    explicit QNMWBCModulesCVCell(QWidget *parent = nullptr);

    QWidget *containerView() const { return m_containerView; }
    QLabel *iconImageView() const { return m_iconImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *flagImageView() const { return m_flagImageView; }

    void setUpTitle(const QString &title, bool hasIcon, uint flagType = QNMWBTileFlag::None);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_containerView = nullptr;
    QLabel *m_iconImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_flagImageView = nullptr;
    QString m_title;
    bool m_hasIcon = true;
};

class QNMWBEditDataCVCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBEditDataCVCell";
    explicit QNMWBEditDataCVCell(QWidget *parent = nullptr);

    QLabel *containerImageView() const { return m_containerImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *flagImageView() const { return m_flagImageView; }

    void setUpTitle(const QString &title, uint flagType = QNMWBTileFlag::None);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_containerImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_flagImageView = nullptr;
    QString m_title;
};
