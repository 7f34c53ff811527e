// The processor time of a headless start to the home screen, against its floor: a program
// that only initialises SDL, SDL_ttf and SDL_mixer and opens the font. Each run is a new
// process (what the start costs includes everything built once per process), timed by the
// kernel's count of its user and system time; the reported time is that, not wall time.
//   start_bench                 both benchmarks
//   start_bench --floor         (internal) the floor program itself
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

// The frames of a fresh install's headless start until the home menu shows, with a
// margin; each run checks the log for it.
constexpr int kFramesToHome = 40;
constexpr const char* kHomeShown = "GameService: showing HomeMenu";

std::string gSelf;

int Floor() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0)
        return 1;
    if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
        return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
    if (!font)
        return 1;
    TTF_CloseFont(font);
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return 0;
}

// Runs the program and returns its processor time in seconds; negative on failure.
double ProcessorSeconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout))
            (void)quiet;
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr))
            (void)quiet;
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(benchmark::State& state, double total, int runs) {
    state.counters["cpu_ms"] = benchmark::Counter(total * 1000 / runs);
}

void BM_StartFloor(benchmark::State& state) {
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        double s = ProcessorSeconds({gSelf, "--floor"});
        if (s < 0) {
            state.SkipWithError("the floor program failed");
            return;
        }
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    Report(state, total, runs);
}
BENCHMARK(BM_StartFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartToHomeScreen(benchmark::State& state) {
    const std::string program =
        (std::filesystem::path(gSelf).parent_path().parent_path() / "app" / "kesto").string();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        bench::TempFolder data;  // a fresh install each time
        const std::string log = data.path + "/run.log";
        double s =
            ProcessorSeconds({program, "--headless", "--frames", std::to_string(kFramesToHome),
                              "--data-dir", data.path, "--log-file", log});
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        if (s < 0 || text.str().find(kHomeShown) == std::string::npos) {
            state.SkipWithError("the program did not reach the home screen");
            return;
        }
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    Report(state, total, runs);
}
BENCHMARK(BM_StartToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--floor") == 0)
        return Floor();
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
