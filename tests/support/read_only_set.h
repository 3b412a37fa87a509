#pragma once
// A set guard that says the open set is held by another program: every
// changing command must leave the files alone.
#include "app/safety/set_guard.h"

namespace tallowby::test {

struct ReadOnlySet : SetGuard {
    bool readOnly() const override { return true; }
    bool setOpened() override { return true; }
    void setClosed() override {}
    void beforeChange(SetChange, const SetFiles&) override {}
    void settle(const SetFiles&) override {}
};

}  // namespace tallowby::test
