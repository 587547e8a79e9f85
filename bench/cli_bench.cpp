// hanhai-calc in process: one case, and tables of 100 000 cases read from a CSV file and
// written as CSV. The weight table is the plain plate (the single-and-total display); the pipe
// insulation table runs the diameter search on every row, a third of them cases where no
// diameter qualifies or the root lies beyond the grid. scripts/cli-speed.sh times the same
// through the program itself, its start included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "cli/core/command_line.h"

namespace {

// Counts what is written and keeps none of it.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

hanhai::cli::Environment environment() {
    hanhai::cli::Environment env;
    env.variable = [](const std::string &) -> std::optional<std::string> { return std::nullopt; };
    env.now = {2026, 12, 9, 15, 30, 12, 250};
    return env;
}

std::string scratch(const std::string &name, const std::string &text) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hanhai-bench-" + std::to_string(::getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

constexpr int kRows = 100'000;

std::string plates() {
    std::mt19937 random(1);
    std::string csv = "a,b,c,n\n";
    for (int i = 0; i < kRows; ++i)
        csv += std::to_string(100 + random() % 4900) + "," + std::to_string(100 + random() % 2900) + "," +
               std::to_string(6 + 2 * (random() % 5)) + "," + std::to_string(1 + random() % 20) + "\n";
    return csv;
}

std::string pipes() {
    static const char *const kDiameters[] = {"22", "34", "48", "60", "89", "108", "159", "219", "273"};
    std::mt19937 random(2);
    std::string csv = "Text1,Text2,Text3,Text6\n";
    for (int i = 0; i < kRows; ++i) {
        const char *d = kDiameters[random() % 9];
        switch (i % 3) {
        case 0: csv += std::string("0.074,20,") + std::to_string(60 + random() % 340) + "," + d + "\n"; break;
        case 1: csv += std::string("0.074,20,30,") + d + "\n"; break;  // colder than the air: none qualifies
        default: csv += std::string("1e6,0.001,1e4,") + d + "\n"; break;  // the root beyond the grid
        }
    }
    return csv;
}

void table(benchmark::State &state, const char *screen, const std::string &csv) {
    const std::string path = scratch(screen, csv);
    const hanhai::cli::Environment env = environment();
    Discard sink;
    std::ostream out(&sink), err(&sink);
    for (auto _ : state) benchmark::DoNotOptimize(hanhai::cli::run({screen, "--csv", path}, env, out, err));
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CommandLineOneCase(benchmark::State &state) {
    const hanhai::cli::Environment env = environment();
    Discard sink;
    std::ostream out(&sink), err(&sink);
    for (auto _ : state) benchmark::DoNotOptimize(hanhai::cli::run({"圆柱体体积计算", "D=1000", "H=2000"}, env, out, err));
}
BENCHMARK(BM_CommandLineOneCase)->Unit(benchmark::kMicrosecond);

void BM_CommandLinePlateTable100k(benchmark::State &state) { table(state, "普通钢板重量计算", plates()); }
BENCHMARK(BM_CommandLinePlateTable100k)->Unit(benchmark::kMillisecond);

void BM_CommandLinePipeInsulationTable100k(benchmark::State &state) { table(state, "管子绝热包扎计算", pipes()); }
BENCHMARK(BM_CommandLinePipeInsulationTable100k)->Unit(benchmark::kMillisecond);

}  // namespace
