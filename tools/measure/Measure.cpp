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
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What one run of the program printed, and the time it was started.
struct RunFigures {
    bool ok = false;
    std::string output;
    double execToFirstFrame = -1, mainToFirstFrame = -1;
    double resident = -1, peak = -1, own = -1;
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

RunFigures RunOnce(const std::vector<std::string>& command) {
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
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        figures.output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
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
        "usage: pelumo-measure [--runs N] [--seconds S] [--other-window PATH] "
        "PATH/TO/pelumo [game options...]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::string seconds = "5";
    std::string otherWindow;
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
        else
            return Usage();
    }
    if (i >= argc || runs < 1)
        return Usage();
    std::vector<std::string> empty = {argv[i], "--empty-window", "--frame-stats", "--quit-at",
                                      seconds};
    std::vector<std::string> game = {argv[i], "--frame-stats", "--quit-at", seconds};
    for (int k = i + 1; k < argc; ++k)
        game.emplace_back(argv[k]);

    std::vector<double> windowExec, gameExec, gameMain, above, abovePeak;
    // The other window's resident and own memory, run by run.
    std::vector<double> otherResident, otherOwn;
    for (int run = 1; run <= runs; ++run) {
        if (!otherWindow.empty()) {
            std::vector<std::string> other = empty;
            other[0] = otherWindow;
            RunFigures o = RunOnce(other);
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
        RunFigures w = RunOnce(empty);
        RunFigures g = RunOnce(game);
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
    }
    return 0;
}
