#pragma once
// Registers the Performance feature's pages: the guide performance tab pages the hub makes by
// class name, and the pages guide pages push by class name. Called once by the module's
// registration, before launch.

namespace VAVIrezorir_Data {
void registerPerformance();
}
