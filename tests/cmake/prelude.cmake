# Shared start of the small projects in this folder: the real module helper on a minimal
# toolchain set-up, so each project exercises exactly the rule it breaks.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_AUTOMOC ON)
set(QN_ROOT "${CMAKE_CURRENT_LIST_DIR}/../..")
set(QN_BUILD_TESTS OFF)
set(QN_UNITY_BUILD OFF)
set(QN_UNITY_BATCH 0)
set(QN_UNITY_TEST_BATCH 0)
set(QN_PCH_MINIMAL ON)
find_package(Qt6 REQUIRED COMPONENTS Core Network Widgets Test)
include("${QN_ROOT}/cmake/QnWarnings.cmake")
include("${QN_ROOT}/cmake/QnModule.cmake")
include("${QN_ROOT}/cmake/QnPch.cmake")
