// Starts the game and an empty window on the same renderer, one after the other, and prints what
// the start-up and the game itself cost: the time from exec to the first frame on the screen, and
// the resident memory above that of the empty window.
//
//   pelumo-measure [--runs N] [--seconds S] [--other-window PATH] PATH/TO/pelumo [options...]
//
// --other-window also shows the empty window of another build (an older one, to compare what the
// empty window draws) before the two, and prints the game above that one too.
//
// Run it where the game can open its window (under xvfb-run, for example); SDL_RENDER_DRIVER
// and the other SDL variables reach both programs.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run of the program printed, and the time it was started.
struct RunFigures {
    bool ok = false;
    std::string output;
    double execToFirstFrame = -1, mainToFirstFrame = -1;
    double resident = -1, peak = -1, own = -1;
    // Processor time (all threads, user and system) per second of the settled stretch, in ms.
    double cpuPerSecond = -1;
};

// When, in seconds after its start, a program's processor time is read, and what runs beside it.
struct Sampling {
    double cpuFrom = 2, cpuTo = 4.5;
    std::string beside;
};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returns the number that follows `marker` in `text`, or -1.
double NumberAfter(const std::string& text, const std::string& marker) {
    size_t at = text.find(marker);
    if (at == std::string::npos)
        return -1;
    return std::strtod(text.c_str() + at + marker.size(), nullptr);
}

// Returns the processor time that process `pid` has spent so far, all its threads together, in
// seconds; -1 when it cannot be read.
double ProcessorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which is in brackets and may hold spaces.
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double user = -1, system = -1;
    // Fields 3 onwards; user time is field 14, system time 15, in clock ticks.
    for (int number = 3; number <= 15 && (fields >> field); ++number) {
        if (number == 14)
            user = std::strtod(field.c_str(), nullptr);
        if (number == 15)
            system = std::strtod(field.c_str(), nullptr);
    }
    if (user < 0 || system < 0)
        return -1;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Starts `command` through the shell in a process group of its own.
pid_t StartBeside(const std::string& command) {
    pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

RunFigures RunOnce(const std::vector<std::string>& command, const Sampling& sampling = {}) {
    RunFigures figures;
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pelumo-measure: pipe");
        return figures;
    }
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const double started = SteadySeconds();
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        std::perror("pelumo-measure: exec");
        _exit(127);
    }
    close(out[1]);
    const pid_t beside = sampling.beside.empty() ? -1 : StartBeside(sampling.beside);
    // The output is read as it comes; the processor time is read at the two moments between.
    double cpuAtFrom = -1, cpuAtTo = -1, fromAt = 0, toAt = 0;
    char buffer[4096];
    for (;;) {
        const double now = SteadySeconds() - started;
        const double next = cpuAtFrom < 0 ? sampling.cpuFrom : sampling.cpuTo;
        const int wait = cpuAtTo >= 0 ? -1 : std::max(0, static_cast<int>((next - now) * 1000));
        pollfd reading{out[0], POLLIN, 0};
        const int ready = poll(&reading, 1, wait);
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            const double at = SteadySeconds() - started;
            if (cpuAtFrom < 0 && at >= sampling.cpuFrom) {
                cpuAtFrom = ProcessorSeconds(child), fromAt = at;
            } else if (cpuAtFrom >= 0 && cpuAtTo < 0 && at >= sampling.cpuTo) {
                cpuAtTo = ProcessorSeconds(child), toAt = at;
            }
            continue;
        }
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        figures.output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (beside > 0) {
        kill(-beside, SIGTERM);
        waitpid(beside, nullptr, 0);
    }
    if (cpuAtFrom >= 0 && cpuAtTo >= cpuAtFrom && toAt > fromAt)
        figures.cpuPerSecond = (cpuAtTo - cpuAtFrom) / (toAt - fromAt) * 1000.0;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "pelumo-measure: %s did not end well\n", command[0].c_str());
        return figures;
    }
    figures.mainToFirstFrame = NumberAfter(figures.output, "first frame presented ");
    double mainBegan = NumberAfter(figures.output, "main began at ");
    if (figures.mainToFirstFrame >= 0 && mainBegan > 0)
        figures.execToFirstFrame = (mainBegan - started) * 1000.0 + figures.mainToFirstFrame;
    figures.resident = NumberAfter(figures.output, "memory: resident ");
    figures.peak = NumberAfter(figures.output, "MB (peak ");
    figures.own = NumberAfter(figures.output, "MB; ");
    figures.ok = figures.execToFirstFrame >= 0 && figures.resident >= 0;
    if (!figures.ok)
        std::fprintf(stderr, "pelumo-measure: no figures from %s (was --frame-stats kept?)\n",
                     command[0].c_str());
    return figures;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Usage() {
    std::fputs(
        "usage: pelumo-measure [--runs N] [--seconds S] [--cpu-from S] [--other-window PATH] "
        "[--while-game COMMAND] PATH/TO/pelumo [game options...]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::string seconds = "5";
    std::string otherWindow;
    Sampling sampling;
    bool cpuFromGiven = false;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = argv[i + 1];
        else if (std::strcmp(argv[i], "--other-window") == 0)
            otherWindow = argv[i + 1];
        else if (std::strcmp(argv[i], "--cpu-from") == 0)
            sampling.cpuFrom = std::atof(argv[i + 1]), cpuFromGiven = true;
        else if (std::strcmp(argv[i], "--while-game") == 0)
            sampling.beside = argv[i + 1];
        else
            return Usage();
    }
    if (i >= argc || runs < 1)
        return Usage();
    const double total = std::atof(seconds.c_str());
    if (!cpuFromGiven)
        sampling.cpuFrom = total * 0.4;
    sampling.cpuTo = total - 0.5;
    if (sampling.cpuTo <= sampling.cpuFrom) {
        std::fputs("pelumo-measure: --cpu-from must lie before the last half second\n", stderr);
        return 2;
    }
    Sampling windowSampling = sampling;
    windowSampling.beside.clear();
    std::vector<std::string> empty = {argv[i], "--empty-window", "--frame-stats", "--quit-at",
                                      seconds};
    std::vector<std::string> game = {argv[i], "--frame-stats", "--quit-at", seconds};
    for (int k = i + 1; k < argc; ++k)
        game.emplace_back(argv[k]);

    std::vector<double> windowExec, gameExec, gameMain, above, abovePeak, cpuRatio;
    // The other window's resident and own memory, run by run.
    std::vector<double> otherResident, otherOwn;
    for (int run = 1; run <= runs; ++run) {
        if (!otherWindow.empty()) {
            std::vector<std::string> other = empty;
            other[0] = otherWindow;
            RunFigures o = RunOnce(other, windowSampling);
            if (!o.ok)
                return 1;
            if (run == runs)
                std::printf("%s", o.output.c_str());
            std::printf(
                "run %d: other empty window (%s) %.1f ms from exec to its first frame, "
                "resident %.1f MB (peak %.1f MB), own memory %.1f MB\n",
                run, otherWindow.c_str(), o.execToFirstFrame, o.resident, o.peak, o.own);
            otherResident.push_back(o.resident);
            otherOwn.push_back(o.own);
        }
        RunFigures w = RunOnce(empty, windowSampling);
        RunFigures g = RunOnce(game, sampling);
        if (!w.ok || !g.ok)
            return 1;
        if (run == runs)
            std::printf("%s%s", w.output.c_str(), g.output.c_str());
        std::printf(
            "run %d: empty window %.1f ms from exec to its first frame, resident %.1f MB "
            "(peak %.1f MB)\n"
            "run %d: game %.1f ms from exec to its first frame (%.1f ms from main), resident "
            "%.1f MB (peak %.1f MB)\n"
            "run %d: the game above the empty window: resident %.1f MB, peak %.1f MB, its own "
            "memory %.1f MB\n",
            run, w.execToFirstFrame, w.resident, w.peak, run, g.execToFirstFrame,
            g.mainToFirstFrame, g.resident, g.peak, run, g.resident - w.resident, g.peak - w.peak,
            g.own - w.own);
        windowExec.push_back(w.execToFirstFrame);
        gameExec.push_back(g.execToFirstFrame);
        gameMain.push_back(g.mainToFirstFrame);
        if (!otherWindow.empty()) {
            std::printf(
                "run %d: the game above the other empty window: resident %.1f MB, its "
                "own memory %.1f MB\n",
                run, g.resident - otherResident.back(), g.own - otherOwn.back());
        }
        if (w.cpuPerSecond > 0 && g.cpuPerSecond >= 0) {
            std::printf(
                "run %d: processor time from %.1f s to %.1f s after the start: empty window "
                "%.1f ms a second, game %.1f ms a second (%.2f times the empty window's)\n",
                run, sampling.cpuFrom, sampling.cpuTo, w.cpuPerSecond, g.cpuPerSecond,
                g.cpuPerSecond / w.cpuPerSecond);
            cpuRatio.push_back(g.cpuPerSecond / w.cpuPerSecond);
        }
        above.push_back(g.resident - w.resident);
        abovePeak.push_back(g.peak - w.peak);
    }
    if (runs > 1) {
        std::printf(
            "median of %d runs: game %.1f ms from exec to its first frame (%.1f ms from main), "
            "empty window %.1f ms; the game above the empty window: resident %.1f MB, peak "
            "%.1f MB\n",
            runs, Median(gameExec), Median(gameMain), Median(windowExec), Median(above),
            Median(abovePeak));
        if (!cpuRatio.empty())
            std::printf(
                "median of %d runs: the game's processor time %.2f times the empty "
                "window's\n",
                runs, Median(cpuRatio));
    }
    return 0;
}
