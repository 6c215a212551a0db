#pragma once
// Wires the mediator and the page-opening services into the app: the safe-mode page for absent
// modules, the category methods configuration may name, the closed-store notice and the
// container's extension APIs. The launch calls it once, after the modules registered their
// targets and pages. GUI thread.

class QNMediatorRegistration
{
public:
    static void registerMediatorModule();
};
