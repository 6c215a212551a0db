#pragma once
// A button whose pictures come as addresses (a remotely configured skin): one per control state
// (normal, highlighted, selected, disabled), loaded through the app's one image loader with a
// bundle picture shown while loading and whenever a state has no address. The four addresses
// are applied again on every layout pass (resize, show); the loader's cache keeps that cheap.
// GUI thread; owned by its parent.

#include "QNButton.h"

#include <QHash>
#include <QString>

class ECButtonSkin : public QNButton
{
    Q_OBJECT
public:
    explicit ECButtonSkin(QWidget *parent = nullptr);

    QString dimage;       // normal state
    QString himage;       // highlighted
    QString simage;       // selected
    QString disableimage; // disabled
    QString dplaceholder; // bundle picture name

    void skin_url(const QString &url);
    void skin_url(const QString &url, const QString &placeholder);
    void skin_url(const QString &url, const QString &placeholder, QNControlState state);
    // A non-empty address is loaded as the state's picture, the placeholder shown meanwhile;
    // an empty one sets the placeholder picture (none when there is no such picture).
    void skin_setImageWithURLString(const QString &url, QNControlState state, const QString &placeholder);

    // Applies the four addresses with the placeholder, in the order normal, highlighted,
    // selected, disabled.
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QHash<int, QString> m_requested; // per state: the address whose answer is awaited
};
