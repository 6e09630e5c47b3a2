#pragma once

#include <QSize>

/// What the runner and the probes agree on.
namespace Setting {

constexpr auto SERVER_VARIABLE = "VENUE_BENCH_SERVER";
constexpr QSize WINDOW_SIZE{400, 760};

// A dish's id is that of its section, a hyphen and its row.
constexpr auto LARGE_SECTION = "large";
constexpr int LARGE_SECTION_DISHES = 5000;
constexpr auto SMALL_SECTION = "small";
constexpr int SMALL_SECTION_DISHES = 20;

constexpr auto CITY = "yaroslavl";
constexpr int STREETS = 20'000;

} // namespace Setting
