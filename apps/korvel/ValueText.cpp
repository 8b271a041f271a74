/*
 * Turns text into checked values and reports failure as an empty optional, not an exception. The
 * composite readers cut the text at fixed places or at a separator, read each part in full, then
 * check the ranges. One bad part refuses the whole value.
 */
#include "apps/korvel/ValueText.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace korvel {
namespace {

// from_chars stops at the first character it cannot use, so the end pointer must be compared too:
// "3 " stops before the space and is refused. A value too large for T is refused, not clamped.
template <class T>
std::optional<T> whole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ValueText::number(std::string_view text) {
    // from_chars takes no leading '+'; a number written with one is still a number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    // "+-5" keeps its plus above, so it fails here instead of being read as -5.
    auto value = whole<double>(text);
    // from_chars also reads "inf" and "nan", which must not pass as numbers.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<long long> ValueText::integer(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return whole<long long>(text);
}

// An unsigned from_chars takes no sign, so "-1" is refused instead of wrapping round.
std::optional<std::uint64_t> ValueText::seed(std::string_view text) { return whole<std::uint64_t>(text); }

std::optional<Settings::Date> ValueText::date(std::string_view text) {
    // The fixed length demands zero padding: "2024-2-29" has nine characters and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto y = whole<int>(text.substr(0, 4));
    auto m = whole<unsigned>(text.substr(5, 2));
    auto d = whole<unsigned>(text.substr(8, 2));
    if (!y || !m || !d) return std::nullopt;
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2024-04-31 does not.
    const std::chrono::year_month_day ymd{std::chrono::year(*y), std::chrono::month(*m), std::chrono::day(*d)};
    if (!ymd.ok()) return std::nullopt;
    return Settings::Date{*y, static_cast<int>(*m), static_cast<int>(*d)};
}

std::optional<engine::Vec2> ValueText::point(std::string_view text) {
    // Only the first comma splits, so "1,2,3" fails on its second part, "2,3".
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = number(text.substr(0, comma));
    auto y = number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return engine::Vec2{*x, *y};
}

std::optional<Settings::Screen> ValueText::screen(long long width, long long height) {
    // The range is checked before narrowing to int, so 4294967297 is refused rather than cut down
    // to 1.
    if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide) return std::nullopt;
    return Settings::Screen{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Settings::Screen> ValueText::screen(std::string_view text) {
    // The sides go through whole, not integer, so "+1280x720" is refused.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = whole<long long>(text.substr(0, x));
    auto h = whole<long long>(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return screen(*w, *h);
}

std::optional<double> ValueText::scale(std::string_view text) {
    auto k = number(text);
    if (!k || *k <= 0 || *k > kMaxScale) return std::nullopt;
    return k;
}

}  // namespace korvel
