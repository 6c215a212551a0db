#pragma once
// A view whose content comes from the nib named after its class (see QNNib): the content is
// built with the view as owner, stretched over the view and followed by loadData(). Content
// loads once per view, when the view is first shown or polished, or at an explicit loadXib().
// Subclasses are created with create<T>() when they need the content at once. GUI thread.

#include <QPointer>
#include <QWidget>

class QNBaseXIbMoldView : public QWidget
{
    Q_OBJECT
public:
    explicit QNBaseXIbMoldView(QWidget *parent = nullptr);

    template<class T, class... Args>
    static T *create(Args &&...args)
    {
        auto *view = new T(std::forward<Args>(args)...);
        view->loadXib();
        return view;
    }

    // The class's own nib, index 0, then loadData(). Once per view.
    void loadXib();
    // Adds the nib's top-level widget at `serialNumber` as content stretched over the view.
    // Returns it (null when the nib or the index is missing).
    QWidget *loadXibWithName(const QString &name, QObject *fileOwner, int serialNumber);
    bool isXibLoaded() const { return m_loaded; }

protected:
    // Called after the content is loaded; empty here.
    virtual void loadData() {}
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_loaded = false;
    QList<QPointer<QWidget>> m_content;
};
