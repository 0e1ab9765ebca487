// Application functions that tests of several areas store, push and perform.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "model/AppFunctions.h"

namespace q5::test {

// One application whose `slot` has `record` as its own function.
inline AppFunctions AppWith(std::u16string_view exeName, int slot, const ActionRecord& record) {
    AppFunctions apps;
    EXPECT_TRUE(apps.Add(exeName));
    apps.apps()[0].own.at(static_cast<std::size_t>(slot)) = record;
    return apps;
}

// Word copies with one finger up.
inline AppFunctions WordCopies() {
    return AppWith(u"WINWORD.EXE", 3, ActionRecord::WithCode(ActionCode::Copy));
}

}  // namespace q5::test
