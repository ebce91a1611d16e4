// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

#include <gtest/gtest.h>

#include "fake_registry.h"

namespace quorvel {
namespace {

// Every stored value is put under this key, with the value name PATH.
constexpr const char* kKey = "SOFTWARE\\Example";

// A test name, the raw data stored for the value if any, and the KeyValue that GetKeyValue must
// give.
struct Stored {
    const char* name;
    std::optional<RegistryData> data;
    KeyValue expected;
};

class GetKeyValueTest : public ::testing::TestWithParam<Stored> {};

TEST_P(GetKeyValueTest, GivesTheTextOfAFoundValue) {
    FakeRegistry registry;
    // Without data nothing is stored, so the read finds no value.
    if (GetParam().data) registry.values[{kKey, "PATH"}] = *GetParam().data;
    const KeyValue value = GetKeyValue(registry, RegistryRoot::LocalMachine, kKey, "PATH");
    EXPECT_EQ(value.found, GetParam().expected.found);
    EXPECT_EQ(value.text, GetParam().expected.text);
}

using Kind = RegistryValueKind;
// One character short of the buffer size, which leaves room for the terminating zero.
const std::string kLongest(kKeyValueBufferChars - 1, 'x');

// The text ends at the first zero byte, and a value with no zero at all is still read whole.
// kLongest with its zero fills the buffer and is found. kLongest plus two more characters does not
// fit and gives not found with empty text, as does data that is not text.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        Stored{"Missing", std::nullopt, {false, ""}},
        Stored{"Terminated",
               RegistryData{Kind::Text, std::string("C:\\tool.exe\0", 12)},
               {true, "C:\\tool.exe"}},
        Stored{"Unterminated", RegistryData{Kind::Text, "C:\\tool.exe"}, {true, "C:\\tool.exe"}},
        Stored{"EmptyText", RegistryData{Kind::Text, std::string(1, '\0')}, {true, ""}},
        Stored{"NoBytes", RegistryData{Kind::Text, ""}, {true, ""}},
        // what follows a zero is not part of the text
        Stored{"ZeroInside",
               RegistryData{Kind::Text, std::string("C:\\a\0junk\0", 10)},
               {true, "C:\\a"}},
        Stored{"FillsTheBuffer", RegistryData{Kind::Text, kLongest + '\0'}, {true, kLongest}},
        Stored{"LongerThanTheBuffer", RegistryData{Kind::Text, kLongest + "yy"}, {false, ""}},
        Stored{"NotText", RegistryData{Kind::Other, std::string("\x01\0\0\0", 4)}, {false, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// NoRegistry finds nothing, so GetKeyValue reports not found with an empty text.
TEST(GetKeyValueTest, LinuxHasNoRegistry) {
    const KeyValue value =
        GetKeyValue(NoRegistry{}, RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft", "PATH");
    EXPECT_FALSE(value.found);
    EXPECT_EQ(value.text, "");
}

}  // namespace
}  // namespace quorvel
