#include "PZCurrentActiveVC.h"

#include "QNCommonTool.h"

QWidget *PZCurrentActiveVC::getCurrentVC()
{
    // The kit's walk follows exactly these links (presented pages, tabs, stacks).
    return QNCommonTool::getCurrentVC();
}
