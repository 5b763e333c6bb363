/*
 * Checks which texts pass as Android package names: two or more dotted parts, each starting with a
 * letter.
 */
#include <gtest/gtest.h>

#include "platform/app/PackageName.h"

namespace {

TEST(PackageNameTest, OnlyAndroidPackageSyntaxPasses) {
    // Digits and underscores pass inside a part but not at its start. A slash, space, percent sign
    // or the non-ASCII "ü" spoils the name.
    const std::pair<const char*, bool> cases[] = {
        {"com.lumo.taxidriver", true},
        {"a.b", true},
        {"Com.Lumo_2.x9", true},
        {"com", false},
        {"", false},
        {".com.lumo", false},
        {"com.lumo.", false},
        {"com..lumo", false},
        {"com.1lumo", false},
        {"com._lumo", false},
        {"../x", false},
        {"a b", false},
        {"a?b", false},
        {"com.lumo/x", false},
        {"com.lumo%2Fx", false},
        {"com.l\xc3\xbcmo", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(engine::IsAndroidPackageName(name), valid) << name;
}

}  // namespace
