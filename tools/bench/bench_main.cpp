// The bench: start-up, every screen's frame and the memory of Vellomir against the floor
// program, printed as one Markdown table. Run it in the data folder, under an X server.
//   vellomir-bench --program build/vellomir --floor build/tools/bench/vellomir-floor
//                  --shim build/tools/bench/libvellomir_first_frame.so [--smoke] [--plain]
//   --plain: no kept layers (every frame drawn the plain way); --only NAME: those screens' frames;
//   --pacing-only: the CPU shares and the menu roll
#include <GL/gl.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/swap_control.h"
#include "render/kept_layer.h"
#include "tools/bench/bench_table.h"
#include "tools/bench/in_process.h"
#include "tools/bench/screen_bench.h"
#include "tools/bench/soak_bench.h"
#include "tools/bench/startup_bench.h"

namespace {

struct Options {
    std::string program, floor, shim;
    int startupRuns = 21;   // each of the two programs
    int decodeRuns = 11;
    int framePairs = 41;    // frames of a screen, each after one of the floor
    int pageTurns = 2000;
    int testRuns = 200;
    double idleSeconds = 3.0;  // each screen whose CPU share is measured
    std::string onlyScreens;  // part of a screen's name: only those screens' frames
    bool framesOnly = false;  // no start-up and no memory soak: for a profiler
    bool startupOnly = false; // the start-up rows alone
    bool pacingOnly = false;  // the CPU shares and the menu roll alone
    std::string memoryRun;    // non-empty: only the memory's growth over the page turns, one row so named
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--program" && hasValue) options.program = argv[++i];
        else if (arg == "--floor" && hasValue) options.floor = argv[++i];
        else if (arg == "--shim" && hasValue) options.shim = argv[++i];
        else if (arg == "--startup-runs" && hasValue) options.startupRuns = std::atoi(argv[++i]);
        else if (arg == "--pairs" && hasValue) options.framePairs = std::atoi(argv[++i]);
        else if (arg == "--only" && hasValue) {
            options.onlyScreens = argv[++i];
            options.framesOnly = true;
        } else if (arg == "--plain") {
            keptLayersEnabled = false;  // every frame drawn the plain way, to compare
        } else if (arg == "--memory-run" && hasValue) {
            options.memoryRun = argv[++i];
        } else if (arg == "--pacing-only") {
            options.pacingOnly = true;
        } else if (arg == "--startup-only") {
            options.startupOnly = true;
        } else if (arg == "--smoke") {
            // One of everything: the bench still runs every path, in a few seconds.
            options.startupRuns = options.decodeRuns = options.framePairs = 1;
            options.pageTurns = options.testRuns = 1;
            options.idleSeconds = 0.2;
        } else {
            std::fprintf(stderr, "bench: unknown argument %s\n", arg.c_str());
            std::exit(2);
        }
    }
    if (options.program.empty() || options.floor.empty() || options.shim.empty()) {
        std::fprintf(stderr, "bench: --program, --floor and --shim are needed\n");
        std::exit(2);
    }
    return options;
}

double Mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

std::string MibCell(double mib) {
    char cell[48];
    std::snprintf(cell, sizeof cell, "%.1f MiB", mib);
    return cell;
}

std::vector<double> Field(const std::vector<FirstFrame>& frames, double FirstFrame::*field) {
    std::vector<double> values;
    for (const FirstFrame& f : frames) values.push_back(f.*field);
    return values;
}

std::vector<double> MemoryField(const std::vector<FirstFrame>& frames, long FirstFrame::*field) {
    std::vector<double> values;
    for (const FirstFrame& f : frames) values.push_back(Mib(f.*field));
    return values;
}

struct StartupFigures {
    double floorHwmMib = 0;
};

StartupFigures BenchStartup(const Options& options) {
    std::vector<FirstFrame> program, floor;
    for (int i = 0; i < options.startupRuns; ++i) {
        // In turn, so that a change of the machine's load falls on both.
        program.push_back(TimeFirstFrame(options.program, options.shim));
        floor.push_back(TimeFirstFrame(options.floor, options.shim));
    }
    std::vector<double> decode;
    for (int i = 0; i < options.decodeRuns; ++i) decode.push_back(TimeCatalogueDecode());

    const auto startMs = Field(program, &FirstFrame::milliseconds);
    const auto floorMs = Field(floor, &FirstFrame::milliseconds);
    PrintRow("start-up to first frame", MedianAndSpread(startMs, "ms"), MedianAndSpread(floorMs, "ms"),
             Median(startMs) / Median(floorMs));
    PrintRow("catalogue pictures decoded (51 loads)", MedianAndSpread(decode, "ms"), "—", 0.0);
    const double target = 1.5 * Median(floorMs) + Median(decode);
    char targetCell[64];
    std::snprintf(targetCell, sizeof targetCell, "%.2f ms = 1.5 x floor + decode", target);
    PrintRow("start-up against its target", MedianAndSpread(startMs, "ms"), targetCell, Median(startMs) / target);

    const auto rss = MemoryField(program, &FirstFrame::rssKib), floorRss = MemoryField(floor, &FirstFrame::rssKib);
    const auto hwm = MemoryField(program, &FirstFrame::hwmKib), floorHwm = MemoryField(floor, &FirstFrame::hwmKib);
    PrintRow("VmRSS at the first frame", MibCell(Median(rss)), MibCell(Median(floorRss)),
             Median(rss) / Median(floorRss));
    PrintRow("VmHWM at the first frame", MibCell(Median(hwm)), MibCell(Median(floorHwm)),
             Median(hwm) / Median(floorHwm));
    return {Median(floorHwm)};
}

// The first pass through the lessons costs once: the renderer compiles code for each new
// picture and state the first time it draws them. Flatness is measured from there on.
void BenchMemory(const Options& options, const StartupFigures& startup, const MemoryUse& afterStartup) {
    const SoakMemory soak = SoakMemoryUse(options.pageTurns, options.testRuns);
    const auto cell = [](const MemoryUse& use, const MemoryUse& from) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f MiB (%+.2f)", Mib(use.rssKib), Mib(use.rssKib - from.rssKib));
        return std::string(text);
    };
    const auto growth = [](const MemoryUse& use, const MemoryUse& from) { return Mib(use.rssKib - from.rssKib); };
    PrintRow("VmRSS after start-up, no frame yet (in process)", MibCell(Mib(afterStartup.rssKib)), "—", 0.0);
    PrintRow("VmRSS once every screen has been drawn", MibCell(Mib(soak.before.rssKib)), "—", 0.0);
    PrintRow("VmRSS after one pass through all lessons and back (once)", cell(soak.afterFirstPass, soak.before),
             "—", growth(soak.afterFirstPass, soak.before), " MiB");
    PrintRow("VmRSS after " + std::to_string(options.pageTurns) + " page turns in all",
             cell(soak.afterPageTurns, soak.afterFirstPass), "growth within 1 MiB",
             growth(soak.afterPageTurns, soak.afterFirstPass), " MiB");
    PrintRow("VmRSS after " + std::to_string(options.testRuns) + " test runs more",
             cell(soak.afterTestRuns, soak.afterFirstPass), "growth within 1 MiB",
             growth(soak.afterTestRuns, soak.afterFirstPass), " MiB");
    PrintRow("VmHWM after the turns and runs", MibCell(Mib(soak.afterTestRuns.hwmKib)),
             MibCell(startup.floorHwmMib), Mib(soak.afterTestRuns.hwmKib) / startup.floorHwmMib);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    // The whole programs first, while the bench has no window of its own on the server.
    PrintTableHead();
    const bool startupRows = !options.framesOnly && !options.pacingOnly && options.memoryRun.empty();
    const StartupFigures startup = !startupRows ? StartupFigures{} : BenchStartup(options);
    if (options.startupOnly) return 0;
    StartProgramInProcess();
    std::fprintf(stderr, "bench: %dx%d, GL_RENDERER %s, swap interval 1 %s\n", glutGet(GLUT_SCREEN_WIDTH),
                 glutGet(GLUT_SCREEN_HEIGHT), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 SyncSwapToDisplay() ? "taken by the driver" : "not offered");
    const MemoryUse afterStartup = ReadMemoryUse();
    if (!options.memoryRun.empty()) {
        BenchScreens(1, "", false);
        const SoakMemory soak = SoakMemoryUse(options.pageTurns, 0);
        char cell[64];
        std::snprintf(cell, sizeof cell, "%.1f MiB (%+.2f)", Mib(soak.afterPageTurns.rssKib),
                      Mib(soak.afterPageTurns.rssKib - soak.afterFirstPass.rssKib));
        PrintRow("VmRSS after " + std::to_string(options.pageTurns) + " page turns, " + options.memoryRun, cell,
                 "growth within 1 MiB", Mib(soak.afterPageTurns.rssKib - soak.afterFirstPass.rssKib), " MiB");
        return 0;
    }
    if (options.pacingOnly) {
        BenchPacing(options.idleSeconds);
        return 0;
    }
    BenchScreens(options.framePairs, options.onlyScreens);
    if (!options.framesOnly) BenchPacing(options.idleSeconds);
    if (!options.framesOnly) BenchMemory(options, startup, afterStartup);
}
