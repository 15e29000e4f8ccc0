// The soak run: the program's real start-up in this process under the X server of DISPLAY,
// then a long seeded stream of keys, special keys, mouse presses and drags, idle calls, timers
// and frames, with the application state checked after every event. The exit path is caught,
// and the run goes on from the state start-up makes.
//
//   vellomir-soak [--seed S] [--events N] [--trace]
//
// A broken invariant prints the seed, the event's index and the events before it;
// "vellomir-soak --seed S --events N" then replays the run exactly (the timers fire as events,
// not by the clock). Run from the data folder, as the program is. The long run, 100,000
// events in the sanitizer build under an X server of its own: tests/soak/soak.sh.
#include <GL/freeglut.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "common/program.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "platform/process_end.h"
#include "soak/soak_drive.h"
#include "soak/soak_event.h"
#include "soak/soak_invariants.h"
#include "state/app_state.h"

namespace {

constexpr std::size_t kEventsReported = 40;  // events shown before a broken invariant
constexpr int kRestartEvery = 3;             // of the caught exits, one in this many restarts

struct Options {
    std::uint64_t seed = 1;
    long long events = 5000;
    bool trace = false;
};

struct Tally {
    long long events = 0;
    long long frames = 0;
    std::array<long long, 5> eventsOn{};  // by screen
    std::array<long long, 5> framesOn{};
    std::array<double, 5> secondsOn{};   // time spent delivering the events of each screen
    long long exits = 0;
    long long restarts = 0;
    long long lessonsOpened = 0;
    long long answersRight = 0;
    long long answersWrong = 0;
    long long dragsStarted = 0;
    long long testsFinished = 0;
};

int caughtExits = 0;

void CatchExit(int status) {
    if (status == 1) ++caughtExits;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--events") == 0 && hasValue) {
            options.events = std::strtoll(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--trace") == 0) {
            options.trace = true;
        } else {
            std::fprintf(stderr, "usage: %s [--seed S] [--events N] [--trace]\n", argv[0]);
            return false;
        }
    }
    return true;
}

void Count(Tally& tally, const Event& event, const AppState& before, const LessonState& lessonBefore) {
    ++tally.events;
    ++tally.eventsOn[before.screen];
    if (event.kind == EventKind::Frame) {
        ++tally.frames;
        ++tally.framesOn[before.screen];
    }
    if (!(before.lessonOpen) && app.lessonOpen) ++tally.lessonsOpened;
    if (lesson.exerciseVerdict != lessonBefore.exerciseVerdict || lesson.exerciseFailures != lessonBefore.exerciseFailures) {
        if (lesson.exerciseVerdict == VerdictRight) ++tally.answersRight;
        if (lesson.exerciseVerdict == VerdictWrong) ++tally.answersWrong;
    }
    if (!before.viewerMouseCaptured && app.viewerMouseCaptured) ++tally.dragsStarted;
    if (!before.testFinished && app.testFinished && app.screen == ScreenTest) ++tally.testsFinished;
}

void Report(const Options& options, const Tally& tally, double seconds) {
    static constexpr std::array<const char*, 5> kScreens{"intro", "menu", "lessons", "viewer", "test"};
    std::printf("soak: seed %llu, %lld events, %lld frames, %.1f s\n", static_cast<unsigned long long>(options.seed),
                tally.events, tally.frames, seconds);
    for (std::size_t s = 0; s < kScreens.size(); ++s)
        std::printf("soak:   %-8s %8lld events %7lld frames %7.1f s\n", kScreens[s], tally.eventsOn[s],
                    tally.framesOn[s], tally.secondsOn[s]);
    std::printf("soak: exits caught %lld (restarts %lld), lessons opened %lld, answers right %lld wrong %lld, "
                "drags %lld, tests to the results %lld\n",
                tally.exits, tally.restarts, tally.lessonsOpened, tally.answersRight, tally.answersWrong,
                tally.dragsStarted, tally.testsFinished);
}

void ReportBroken(const Options& options, long long index, const std::string& rule,
                  const std::deque<std::string>& recent) {
    std::fprintf(stderr, "soak: invariant broken after event %lld: %s\n", index, rule.c_str());
    std::fprintf(stderr, "soak: screen %d, menuItem %d, lessonOpen %d, lessonPage %d/%d, question %d, option %d\n",
                 app.screen, app.menuItem, app.lessonOpen, lesson.lessonPage, lesson.lessonPageCount,
                 app.questionNumber, app.selectedOption);
    std::fprintf(stderr, "soak: the last %zu events:\n", recent.size());
    for (const std::string& line : recent) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr, "soak: replay with --seed %llu --events %lld\n",
                 static_cast<unsigned long long>(options.seed), index + 1);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "soak: needs an X server in DISPLAY\n");
        return 2;
    }
    StartProgram();
    endProcessInterceptor = CatchExit;

    const auto start = std::chrono::steady_clock::now();
    Drive drive(options.seed);
    Tally tally;
    std::deque<std::string> recent;
    for (long long i = 0; i < options.events; ++i) {
        const Event event = NextEvent(drive);
        std::string line = std::to_string(i) + " [" + IntentName(drive.intent) + "] " + Describe(event);
        if (options.trace) std::printf("%s\n", line.c_str());
        recent.push_back(std::move(line));
        if (recent.size() > kEventsReported) recent.pop_front();

        const AppState before = app;
        const LessonState lessonBefore = lesson;
        const auto delivered = std::chrono::steady_clock::now();
        Deliver(event);
        tally.secondsOn[before.screen] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - delivered).count();
        Count(tally, event, before, lessonBefore);
        if (caughtExits > 0) {
            tally.exits += caughtExits;
            caughtExits = 0;
            drive.budget = 0;  // the way out was the intent's goal
            if (tally.exits % kRestartEvery == 0) {
                RestartState();
                ++tally.restarts;
            }
        }
        if (const std::string rule = BrokenInvariant(); !rule.empty()) {
            ReportBroken(options, i, rule, recent);
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(options, tally, seconds);
    return 0;
}
