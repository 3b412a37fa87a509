#pragma once
// The printing and menu suites run as one program: each test file registers
// its Qt Test object here, and printing_suite_main.cpp runs them all.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace tallowby::test {

using SuiteMaker = std::function<std::unique_ptr<QObject>()>;

inline std::vector<SuiteMaker>& printingSuites() {
    static std::vector<SuiteMaker> suites;
    return suites;
}

template <typename Suite>
bool registerPrintingSuite() {
    printingSuites().push_back([] { return std::make_unique<Suite>(); });
    return true;
}

}  // namespace tallowby::test
