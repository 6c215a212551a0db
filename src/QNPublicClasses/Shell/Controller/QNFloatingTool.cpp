#include "QNFloatingTool.h"

#include "QNMainWindow.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the tool's parent for new children; owned by the tool.
class QNFloatingToolRaiser : public QObject
{
public:
    explicit QNFloatingToolRaiser(QWidget *tool) : QObject(tool), m_tool(tool) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && m_tool && watched == m_tool->parentWidget() && !m_queued) {
            // Many children arrive in one turn (a page and its bars): one raise after them.
            m_queued = true;
            QTimer::singleShot(0, this, [this] {
                m_queued = false;
                if (m_tool)
                    m_tool->raise();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_tool;
    bool m_queued = false;
};

} // namespace

namespace QNFloatingTool {

void keepOnTop(QWidget *tool)
{
    if (!tool)
        return;
    tool->setProperty(kFloatingToolProperty, true);
    if (QWidget *parent = tool->parentWidget()) {
        parent->installEventFilter(new QNFloatingToolRaiser(tool));
        if (auto *window = qobject_cast<QNMainWindow *>(parent))
            window->reserveStatusStrip(kStatusStripHeight);
    }
    tool->raise();
}

} // namespace QNFloatingTool
