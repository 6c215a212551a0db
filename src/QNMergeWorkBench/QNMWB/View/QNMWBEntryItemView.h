#pragma once
// One entry of the quick-operation and common-function grids: its icon above its name, the name
// on one line shortened in the middle. Icons given as addresses (or not at all) go through the
// shared image loader, which shows its placeholder meanwhile; icons named by the bundle show at
// once. The two grid item classes below set the look of their row.
// GUI thread; owned by its grid.

#include "QNMWBItemBaseModel.h"

#include <QWidget>

class QLabel;

class QNMWBEntryItemView : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        int iconSize = 32;
        int iconTop = -1; // -1: the icon and the name are centred together
        int titleGap = 8;
        int titleHeight = 17;
        int fontSize = 12;
        const char *textColor = nullptr;       // a colour of the module's style; null: main text
        const char *backgroundColor = nullptr; // null: transparent
    };

    QNMWBEntryItemView(const QNMWBItemBaseModel &entry, int iconSize, QWidget *parent = nullptr);

    QLabel *iconLabel() const { return m_icon; }
    QLabel *nameLabel() const { return m_name; }
    QString title() const { return m_title; }

    // The icon from an address (an empty one shows the placeholder), or from the bundle when
    // `useLocalImage` is set or the text is no address.
    void setUpTitle(const QString &title, const QString &imageUrl, bool useLocalImage = false);

protected:
    QNMWBEntryItemView(const Look &look, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    void placeName();

    Look m_look;
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QString m_title;
};

// A quick operation: white name (13) under a 32-point icon, on the brand blue.
class QNMWBQuickCVCell : public QNMWBEntryItemView
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBQuickCVCell";
    explicit QNMWBQuickCVCell(QWidget *parent = nullptr);
};

// A common function: grey name (11) under a 32-point icon, on white; the "全部" entry's icon is
// a bundle picture.
class QNMWBUsualCVCell : public QNMWBEntryItemView
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBUsualCVCell";
    explicit QNMWBUsualCVCell(QWidget *parent = nullptr);
};
