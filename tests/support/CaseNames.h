#pragma once

// Readable names of parameterised test cases, so that ctest lists
// "Suite/Test.Case/HeaderSkipped" rather than ".../3".

#include <cctype>
#include <string>
#include <string_view>

namespace quorvane::test {

// `label` as a test name: ASCII letters and digits stay, "+" reads "plus",
// every other run of characters becomes one underscore (none at the ends),
// at most 48 characters; an empty result reads "empty".
inline std::string caseName(std::string_view label) {
    std::string name;
    bool gap = false;
    const auto put = [&](std::string_view part) {
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += part;
    };
    for (const char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            put(std::string_view(&c, 1));
        else if (c == '+') {
            gap = true;
            put("plus");
            gap = true;
        } else
            gap = true;
    }
    if (name.size() > 48) name.resize(48);
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("empty") : name;
}

// The name generator of a suite whose case type keeps its label in `Field`:
// INSTANTIATE_TEST_SUITE_P(..., ::testing::Values(...), test::NameFrom<&Case::name>{}).
template <auto Field> struct NameFrom {
    template <typename Info> std::string operator()(const Info& info) const {
        return caseName(info.param.*Field);
    }
};

// For cases known only by their input text, which may differ from another
// case's in blanks or punctuation alone: the case number, then the text
// ("3_2024_03_05_14_07_09_0100").
template <auto Field> struct NumberedNameFrom {
    template <typename Info> std::string operator()(const Info& info) const {
        return std::to_string(info.index) + '_' + caseName(info.param.*Field);
    }
};

} // namespace quorvane::test
