// Samples, their median and spread, and the rows of the table the bench prints.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// A quantile by the nearest rank; 0 for no samples.
inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

inline double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

// "12.34 (11.9–13.0)": the median and the quartiles around it.
inline std::string MedianAndSpread(const std::vector<double>& samples, const char* unit) {
    char cell[96];
    std::snprintf(cell, sizeof cell, "%.2f %s (%.2f–%.2f)", Median(samples), unit, Quantile(samples, 0.25),
                  Quantile(samples, 0.75));
    return cell;
}

// One row of the Markdown table: figure | vellomir | floor | ratio.
inline void PrintRow(const std::string& figure, const std::string& program, const std::string& floor,
                     double ratio, const std::string& note = "") {
    std::printf("| %s | %s | %s | %.2f%s |\n", figure.c_str(), program.c_str(), floor.c_str(), ratio,
                note.c_str());
    std::fflush(stdout);
}

inline void PrintTableHead() {
    std::printf("| figure | vellomir | floor | ratio |\n| --- | --- | --- | --- |\n");
}
