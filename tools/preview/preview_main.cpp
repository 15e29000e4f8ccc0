// vellomir-preview: a lesson page or a test question drawn by the program's own drawing
// procedures into a 1024 x 768 PNG, with no window and no X server, so that a teacher sees a
// page as a pupil will before any pupil does.
//
//   vellomir-preview [--data=DIR] [--replace] [--field=TEXT] [--verdict=right|wrong] [--failures=N] [--solution]
//                    PAGE_FILE OUT.png
//   vellomir-preview [--data=DIR] [--replace] [--option=K] TEST_FILE QUESTION OUT.png
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/frame.h"
#include "app/gl_setup.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "lessons/page_file.h"
#include "platform/data_file.h"
#include "platform/data_path.h"
#include "quiz/question_file.h"
#include "quiz/quiz_screen.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "tools/content/encode.h"
#include "tools/content/text_bytes.h"
#include "tools/preview/offscreen.h"
#include "tools/preview/preview_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Использование:\n"
    "  vellomir-preview [--data=ПАПКА] [--replace] [--field=ТЕКСТ] [--verdict=right|wrong] [--failures=N] [--solution]\n"
    "                   СТРАНИЦА.vlm КАРТИНКА.png\n"
    "  vellomir-preview [--data=ПАПКА] [--replace] [--option=K] ТЕСТ.VLM НОМЕР_ВОПРОСА КАРТИНКА.png\n"
    "Рисует страницу урока (или вопрос теста) так, как её покажет программа, в картинку PNG 1024 x 768.\n"
    "  --data=ПАПКА        папка данных с рисунками (по умолчанию папка над папкой файла)\n"
    "  --field=ТЕКСТ       упражнение: поле ответа открыто, в нём набран ТЕКСТ\n"
    "  --verdict=right     упражнение: «Ответ: Верно. С N-й попытки»\n"
    "  --verdict=wrong     упражнение: «Ответ: Неверно.» (после трёх ошибок «Попытки кончились»)\n"
    "  --failures=N        упражнение: неверных ответов до этого, 0..3\n"
    "  --solution          упражнение: разбор решения (строки 15-27) после ответа (без --verdict: верного)\n"
    "  --option=K          тест: выделен вариант K, 1..5 (по умолчанию 1)\n"
    "  --replace           заменить картинку PNG, если файл КАРТИНКА.png уже есть\n"
    "Картинка записывается только в новый файл или, с --replace, вместо прежней картинки PNG;\n"
    "никогда поверх файла, который программа читает (страница, тест, рисунки папки данных),\n"
    "в файл .vlm, в папку, канал или устройство.\n"
    "Код выхода: 0 картинка записана, 1 файл не прочитан или картинка не записана, 2 неверный вызов.\n";

struct Options {
    std::optional<fs::path> data;
    std::optional<std::string> field;  // UTF-8 as given
    Verdict verdict = VerdictNone;
    int failures = 0;
    bool solution = false;
    int option = 1;
    bool replace = false;  // an existing PNG may be replaced
    bool exerciseOptions = false;
    bool testOptions = false;
};

// Returns the exit code 2, so a caller can report the error and leave in one return statement.
int UsageError(const std::string& message) {
    std::cerr << "vellomir-preview: " << message << "\nСправка: vellomir-preview --help\n";
    return 2;
}

// The whole text must be one decimal number: "3x" stops at x and "" converts nothing, so both give
// nullopt. A number too large for long comes back from strtol as the limit of long, which lies
// outside the ranges passed here, so it is refused by the range test without looking at errno.
std::optional<int> Number(const char* text, int low, int high) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// A page or test file read as the program reads one: a regular file, within the bound.
std::optional<std::string> ReadBytes(const fs::path& path) {
    DataFile file = ReadDataFileBytes(path.string());
    if (file.fault != FaultNone) return std::nullopt;
    // A member of a local is not moved by a plain return, so the move is spelled out to avoid
    // copying the file's bytes.
    return std::move(file.bytes);
}

// Why the picture must not be written to out, or nothing: a tool never writes over its input.
// out may not be the input file (also through links), may not be named like a page or test
// file, may not be anything but a regular file (a FIFO would hold the preview for ever: it is
// never opened), and may replace an existing file only when --replace asks for it, and then only
// a PNG (an earlier preview).
std::optional<std::string> RefusedOutput(const fs::path& out, const fs::path& input, bool replace) {
    std::error_code error;
    if (fs::equivalent(out, input, error))
        return out.string() + ": это входной файл " + input.string() + "; картинка поверх него не записывается";
    std::string extension = out.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".vlm")
        return out.string() + ": так называются файлы страниц и тестов (.vlm); картинка записывается в файл .png";
    if (!fs::exists(fs::symlink_status(out, error))) return std::nullopt;
    if (!fs::is_regular_file(fs::status(out, error)))
        return out.string() + ": это не обычный файл (папка, канал, устройство или ссылка в никуда) и не картинка "
                              "PNG; он не открывается и не перезаписывается";
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
    std::ifstream existing(out, std::ios::binary);
    std::string head(kPngSignature.size(), '\0');
    if (!existing.read(head.data(), static_cast<std::streamsize>(head.size())) || head != kPngSignature)
        return out.string() + ": файл уже есть и это не картинка PNG; он не перезаписывается";
    if (!replace)
        return out.string() + ": файл уже есть; чтобы заменить прежнюю картинку, добавьте ключ --replace";
    return std::nullopt;
}

// Why out, which exists, is a file the preview has read, or nothing: a picture of the data
// folder's images (the catalogue's and the pages' own), or the page's picture wherever line 14
// names it. Asked in the data folder, after the pictures are read.
std::optional<std::string> ReadAsPicture(const fs::path& out, const std::vector<std::string>& pictures) {
    std::error_code error;
    const fs::path target = fs::canonical(out, error);
    if (error) return std::nullopt;
    const fs::path images = fs::canonical("images", error);
    if (!error) {
        const auto [end, rest] = std::mismatch(images.begin(), images.end(), target.begin(), target.end());
        if (end == images.end())
            return out.string() + ": это рисунок папки данных, программа его читает; картинка поверх него не "
                                  "записывается";
    }
    for (const std::string& picture : pictures)
        if (fs::equivalent(target, DataFilePath(picture), error))
            return out.string() + ": это рисунок страницы (" + Cp1251ToUtf8(picture) +
                   "); картинка поверх него не записывается";
    return std::nullopt;
}

// The picture's bytes into out: a new file is created only if none has appeared since the
// check (nothing is replaced unasked); a replaced one is written beside it first and then put
// in its place, so that a failed write leaves the earlier picture whole.
std::optional<std::string> WriteOutput(const fs::path& out, const std::string& png) {
    const auto writeAll = [&png](int fd) {
        for (std::size_t done = 0; done < png.size();) {
            const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    };
    std::error_code error;
    if (!fs::exists(fs::symlink_status(out, error))) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return std::string(std::strerror(errno));
        const bool written = writeAll(fd);
        const int saved = errno;
        if (::close(fd) != 0 || !written) {
            ::unlink(out.c_str());
            return std::string(std::strerror(written ? errno : saved));
        }
        return std::nullopt;
    }
    std::string temporary = (out.parent_path() / ("." + out.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::string(std::strerror(errno));
    ::fchmod(fd, 0644);
    const bool written = writeAll(fd);
    const int saved = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), out.c_str()) != 0) {
        const int cause = written ? errno : saved;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(cause));
    }
    return std::nullopt;
}

// The data folder: as given, or the one above the file's folder (DATA/geometry/page.vlm).
fs::path DataFolder(const Options& options, const fs::path& file) {
    if (options.data) return *options.data;
    // Made absolute first because a bare page.vlm has no parent folder in its own text. Started in
    // /data/geometry, it becomes /data/geometry/page.vlm, its folder is /data/geometry and the
    // result is /data.
    const fs::path folder = fs::absolute(file).parent_path();
    return folder.has_parent_path() ? folder.parent_path() : folder;
}

// Into the data folder, where the program finds its pictures; the file is read before.
bool EnterDataFolder(const fs::path& folder) {
    // A missing images folder only warns, since the page can still be drawn without its picture.
    // Failing to enter the folder ends the run.
    std::error_code error;
    if (!fs::is_directory(folder / "images", error)) {
        std::cerr << "vellomir-preview: в папке данных " << folder.string()
                  << " нет папки images: рисунки будут пустыми прямоугольниками (укажите --data=ПАПКА)\n";
    }
    // This changes the directory of the whole process: a relative path used after this line is
    // looked up in the data folder.
    fs::current_path(folder, error);
    if (error) {
        std::cerr << "vellomir-preview: папка данных " << folder.string() << " не открывается: " << error.message() << "\n";
        return false;
    }
    return true;
}

// One frame of the screen that show() sets up, drawn from the data folder (where the program
// finds its pictures) and written to png. show() returns the names of the pictures it read
// beside the catalogue's.
template <typename Show>
int DrawScreenInto(const fs::path& png, const fs::path& dataFolder, Show show) {
    if (!EnterDataFolder(dataFolder)) return 1;
    OffscreenContext context;
    if (!context.Ready()) {
        std::cerr << "vellomir-preview: Mesa не создала внеэкранный контекст OpenGL\n";
        return 1;
    }
    PrepareDrawing();
    const std::vector<std::string> pictures = show();
    if (const auto refused = ReadAsPicture(png, pictures)) return UsageError(*refused);
    FramePlan plan;
    plan.screen = app.screen;
    if (plan.screen == ScreenTest)
        plan.test = DecideTestFrame();
    else
        plan.lessons = DecideLessonsFrame();
    DrawFrame(plan, [](const FramePlan& decided) {
        if (decided.screen == ScreenTest)
            DrawTest(decided.test);
        else
            DrawLessons(decided.lessons);
    });
    const std::string bytes = context.Png();
    const std::optional<std::string> failed =
        bytes.empty() ? std::optional<std::string>("картинка не закодирована") : WriteOutput(png, bytes);
    if (failed) {
        std::cerr << "vellomir-preview: " << png.string() << ": картинка не записана: " << *failed << "\n";
        return 1;
    }
    return 0;
}

int PreviewPage(const Options& options, const fs::path& file, const std::string& out) {
    if (const auto refused = RefusedOutput(out, file, options.replace)) return UsageError(*refused);
    const std::optional<PageOfLesson> page = FindPageOfFile(file.string());
    if (!page) {
        std::cerr << "vellomir-preview: " << file.filename().string()
                  << ": такой страницы нет в таблице уроков; файл страницы называется как файлы папки geometry, "
                     "например mngr_telo_2.vlm или rot_con_5.vlm\n";
        return 1;
    }
    const bool exercise = IsExercisePageNumber(page->page, page->lesson->pageCount);
    if (options.exerciseOptions && !exercise)
        return UsageError(file.filename().string() + " — страница теории: поле ответа и ответ бывают только на "
                          "страницах упражнений (последние пять страниц урока)");
    if (options.testOptions) return UsageError("--option только для вопросов теста");
    const std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) {
        std::cerr << "vellomir-preview: " << file.string() << ": файл страницы не читается\n";
        return 1;
    }
    ExerciseView view{std::nullopt, options.verdict, options.failures, options.solution};
    if (options.solution) {
        // The solution is shown once the exercise is over: answered right, or three wrong.
        if (options.field) return UsageError("--solution и --field вместе не бывают: разбор виден, когда поле закрыто");
        if (view.verdict == VerdictNone) view.verdict = VerdictRight;
        if (view.verdict == VerdictWrong && view.failures < kExerciseAttempts)
            return UsageError("--solution после неверного ответа — только с --failures=3: разбор открывается, "
                              "когда попытки кончились");
        if (!HasSolution(ParseSolutionLines(*bytes)))
            return UsageError(file.filename().string() + ": в строках 15-27 нет разбора решения");
    }
    if (options.field) {
        const EncodedText typed = EncodeSource(*options.field);
        if (!typed.problems.empty())
            return UsageError("--field: " + typed.problems.front().message);
        view.typed = typed.bytes;
    }

    const auto show = [&] {
        ShowPage(*page, *bytes, view);
        LoadPagePicture();
        const std::string picture(PagePictureName(lesson.lessonLines, exercise).View());
        if (lesson.pageTexture == 0)
            std::cerr << "vellomir-preview: рисунок страницы «" << Cp1251ToUtf8(picture)
                      << "» не загружен: на его месте пустой прямоугольник\n";
        return std::vector<std::string>{picture};
    };
    return DrawScreenInto(fs::absolute(out), DataFolder(options, file), show);
}

int PreviewQuestion(const Options& options, const fs::path& file, const char* numberText, const std::string& out) {
    if (const auto refused = RefusedOutput(out, file, options.replace)) return UsageError(*refused);
    if (options.exerciseOptions)
        return UsageError("--field, --verdict, --failures и --solution только для страниц упражнений");
    const std::optional<int> number = Number(numberText, 1, 255);
    if (!number) return UsageError(std::string("номер вопроса «") + numberText + "»: нужно число от 1 до 10");
    const std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) {
        std::cerr << "vellomir-preview: " << file.string() << ": файл теста не читается\n";
        return 1;
    }
    if (const int count = ParseQuestion(*bytes, 1).count; *number > count) {
        std::cerr << "vellomir-preview: " << file.string() << ": вопроса " << *number << " в файле нет (вопросов "
                  << count << ")\n";
        return 1;
    }
    const auto show = [&] {
        ShowQuestion(TestOfFile(file.string()), *bytes, *number, options.option);
        return std::vector<std::string>{};
    };
    return DrawScreenInto(fs::absolute(out), DataFolder(options, file), show);
}

}  // namespace

int main(int argc, char** argv) {
    enum { kData = 1, kField, kVerdict, kFailures, kSolution, kOption, kReplace, kHelp };
    const option longOptions[] = {{"data", required_argument, nullptr, kData},
                                  {"field", required_argument, nullptr, kField},
                                  {"verdict", required_argument, nullptr, kVerdict},
                                  {"failures", required_argument, nullptr, kFailures},
                                  {"solution", no_argument, nullptr, kSolution},
                                  {"option", required_argument, nullptr, kOption},
                                  {"replace", no_argument, nullptr, kReplace},
                                  {"help", no_argument, nullptr, kHelp},
                                  {nullptr, 0, nullptr, 0}};
    Options options;
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, "h", longOptions, nullptr)) != -1;) {
        switch (c) {
        case kData: options.data = fs::path(optarg); break;
        case kField:
            options.field = optarg;
            options.exerciseOptions = true;
            break;
        case kVerdict:
            if (std::string(optarg) == "right")
                options.verdict = VerdictRight;
            else if (std::string(optarg) == "wrong")
                options.verdict = VerdictWrong;
            else
                return UsageError(std::string("--verdict=") + optarg + ": нужно right или wrong");
            options.exerciseOptions = true;
            break;
        case kFailures: {
            const std::optional<int> n = Number(optarg, 0, 3);
            if (!n) return UsageError(std::string("--failures=") + optarg + ": нужно число от 0 до 3");
            options.failures = *n;
            options.exerciseOptions = true;
            break;
        }
        case kSolution:
            options.solution = true;
            options.exerciseOptions = true;
            break;
        case kOption: {
            const std::optional<int> k = Number(optarg, 1, 5);
            if (!k) return UsageError(std::string("--option=") + optarg + ": нужно число от 1 до 5");
            options.option = *k;
            options.testOptions = true;
            break;
        }
        case kReplace: options.replace = true; break;
        case 'h':
        case kHelp: std::cout << kUsage; return 0;
        default: return UsageError(std::string("неизвестный ключ ") + argv[optind - 1]);
        }
    }
    const int rest = argc - optind;
    if (rest == 2) return PreviewPage(options, argv[optind], argv[optind + 1]);
    if (rest == 3) return PreviewQuestion(options, argv[optind], argv[optind + 1], argv[optind + 2]);
    return UsageError("нужны файл страницы и картинка, или файл теста, номер вопроса и картинка");
}
