#pragma once

// The random draws of the sample generator. Every range is closed: both ends
// can come out. The generator behind it is passed in, so the application can
// use the system generator and tests a seeded one that repeats its draws.

#include <QRandomGenerator>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvane {

class SampleRandom {
public:
    explicit SampleRandom(QRandomGenerator& generator)
        : generator_(generator) {}
    SampleRandom(const SampleRandom&) = delete;
    SampleRandom& operator=(const SampleRandom&) = delete;

    // A whole number from low to high, both included (low when high < low).
    std::int64_t integer(std::int64_t low, std::int64_t high);
    // A real number from low to high, both included, uniform.
    double real(double low, double high);
    // True with probability p: a real from 0 to 1 that lies below p.
    bool below(double p) { return real(0, 1) < p; }
    // An index from 0 to size - 1; 0 for an empty range (callers check first).
    std::size_t index(std::size_t size);
    // An element picked with equal chance; the list must not be empty.
    template <typename List> const auto& pick(const List& list) { return list[index(std::size(list))]; }
    // Eight lower-case hexadecimal digits, like the start of a random UUID.
    std::string hex8();

private:
    QRandomGenerator& generator_;
};

} // namespace quorvane
