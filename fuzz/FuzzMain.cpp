// Our mutation driver for the fuzz targets: deterministic (a fixed seed), bounded (a
// fixed number of inputs) and quick, so it runs with the tests.
//
//   fuzz_NAME [--runs N] [--seed S] [--max-len BYTES] [--crash-dir DIR] CORPUS_DIR|FILE...
//
// Every corpus file is run as it is, then N inputs made by stacking a few mutations on
// corpus files (and on earlier mutants): bit flips, interesting bytes and numbers, cut,
// repeated and spliced ranges, tokens of the format and deep nesting. When an input
// crashes the target (a signal, a sanitizer report, an uncaught exception, a failed
// FUZZ_CHECK, or more than 10 seconds on one input) it is written to the crash dir as
// NAME-crash-HASH (default: velmora-fuzz-crashes in the temp folder) before the process dies, and the run fails. Run the program on that one
// file to reproduce it.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"

// Present when the program is built with a sanitizer: called after it has printed its report.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

constexpr unsigned TIMEOUT_SECONDS = 10;

// What the crash handlers need, set up before any input runs.
struct CrashState {
    const char* name = "fuzz";
    std::string crashDir;
    const std::string* current = nullptr;  // the input being run
    volatile sig_atomic_t saved = 0;
};
CrashState g_crash;

void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}
void Say(const char* text) { WriteAll(2, text, std::strlen(text)); }

// Writes the current input out. Runs inside signal handlers: only async-signal-safe calls.
void SaveCurrentInput(const char* why) {
    if (g_crash.saved || !g_crash.current) return;
    g_crash.saved = 1;
    const std::string& in = *g_crash.current;
    uint64_t hash = 1469598103934665603ull;
    for (char c : in) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char path[4096];
    size_t len = 0;
    auto append = [&](const char* s) {
        while (*s && len + 1 < sizeof path) path[len++] = *s++;
    };
    append(g_crash.crashDir.c_str());
    append("/");
    append(g_crash.name);
    append("-crash-");
    char hex[17];
    for (int i = 15; i >= 0; --i) {
        hex[i] = "0123456789abcdef"[hash & 15];
        hash >>= 4;
    }
    hex[16] = 0;
    append(hex);
    path[len] = 0;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Say("\nfuzz: ");
    Say(why);
    if (fd < 0) {
        Say("; could not save the input to ");
        Say(path);
        Say("\n");
        return;
    }
    WriteAll(fd, in.data(), in.size());
    close(fd);
    Say("; the input is saved as ");
    Say(path);
    Say("\n");
}

void OnSanitizerDeath() { SaveCurrentInput("the sanitizer stopped the target"); }

void OnSignal(int sig) {
    SaveCurrentInput(sig == SIGALRM ? "an input ran longer than 10 seconds" : "the target crashed");
    signal(sig, SIG_DFL);
    if (sig == SIGALRM) _exit(70);
    raise(sig);
}

void OnTerminate() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            Say("\nfuzz: uncaught exception: ");
            Say(ex.what());
        } catch (...) {
            Say("\nfuzz: uncaught exception of an unknown type");
        }
    }
    SaveCurrentInput("an exception left the target");
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

void InstallCrashHandlers() {
    std::set_terminate(OnTerminate);
    std::vector<int> signals = {SIGABRT, SIGALRM};
    if (__sanitizer_set_death_callback) {
        // The sanitizer catches faults itself and tells us after its report.
        __sanitizer_set_death_callback(OnSanitizerDeath);
    } else {
        signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE, SIGILL});
        // A stack overflow needs a stack of its own to report on.
        static std::vector<char> altStack(1 << 16);
        stack_t ss{};
        ss.ss_sp = altStack.data();
        ss.ss_size = altStack.size();
        sigaltstack(&ss, nullptr);
    }
    for (int sig : signals) {
        struct sigaction sa{};
        sa.sa_handler = OnSignal;
        sa.sa_flags = SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

void Run(const std::string& input) {
    g_crash.current = &input;
    alarm(TIMEOUT_SECONDS);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    alarm(0);
}

// ---- Mutations ----

const char* const TOKENS[] = {
    "1e400", "-1e400", "1e-400", "18446744073709551616", "18446744073709551615", "2147483648", "-2147483649",
    "4294967296", "9007199254740993", "1099511627776", "-0", "0.0", "1e38", "3.5e38", "6e11", "null", "true",
    "false", "[]", "{}", "\"\"", "\"\\u0000\"", "\"\\ud800\"", "\"\\uffff\"", "\\", "\"", ",", ":", "\xff", "\xc3",
    "\xe2\x82", "\xf0\x9f\x98\x80", "%d", "%d9", "%d0%d1", "%", "\\n", " = ", "\";", "\n", "\r\n", "\t",
};
constexpr size_t NUMBER_TOKENS = 15;  // the first tokens are numbers
const uint8_t BYTES[] = {0, 1, 0x7f, 0x80, 0xff, '"', '\\', '[', ']', '{', '}', ',', ':', '-', '0', '9', '.',
                         'e', ' ', '\n', '=', ';', '%'};

class Mutator {
public:
    Mutator(uint64_t seed, size_t maxLen, std::vector<std::string> tokens)
        : rng_(seed), maxLen_(maxLen), tokens_(std::move(tokens)) {}

    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    void Mutate(std::string& s, const std::vector<std::string>& pool) {
        int count = 1 + static_cast<int>(Below(6));
        for (int i = 0; i < count; ++i) MutateOnce(s, pool);
        if (s.size() > maxLen_) s.resize(maxLen_);
    }

private:
    std::string Token() {
        size_t own = tokens_.size(), shared = std::size(TOKENS);
        size_t i = Below(own + shared);
        return i < own ? tokens_[i] : TOKENS[i - own];
    }
    // A number of interest written as text.
    std::string Number() {
        switch (Below(4)) {
            case 0: return std::to_string(static_cast<int64_t>(rng_()));
            case 1: return std::to_string(static_cast<int>(Below(2000)) - 1000);
            case 2: return TOKENS[Below(NUMBER_TOKENS)];
            default: return std::to_string(std::uniform_real_distribution<double>(-1e6, 1e6)(rng_));
        }
    }

    void MutateOnce(std::string& s, const std::vector<std::string>& pool) {
        size_t at = Below(s.size() + 1);
        switch (Below(11)) {
            case 0:  // flip a bit
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // an interesting byte
                if (!s.empty()) s[Below(s.size())] = static_cast<char>(BYTES[Below(std::size(BYTES))]);
                break;
            case 2:  // cut a range
                if (!s.empty()) s.erase(Below(s.size()), 1 + Below(16));
                break;
            case 3: {  // random bytes
                std::string bytes(1 + Below(8), '\0');
                for (char& c : bytes) c = static_cast<char>(rng_());
                s.insert(at, bytes);
                break;
            }
            case 4:  // repeat a range
                if (!s.empty()) {
                    size_t from = Below(s.size());
                    std::string piece = s.substr(from, 1 + Below(64));
                    for (size_t n = 1 + Below(4); n > 0; --n) s.insert(at, piece);
                }
                break;
            case 5:
            case 6:  // a token of the format
                s.insert(at, Token());
                break;
            case 7: {  // a number in place of a number
                size_t digit = s.find_first_of("0123456789", Below(s.size() + 1));
                if (digit == std::string::npos) {
                    s.insert(at, Number());
                    break;
                }
                size_t end = s.find_first_not_of("0123456789.eE+-", digit);
                s.replace(digit, (end == std::string::npos ? s.size() : end) - digit, Number());
                break;
            }
            case 8: {  // nesting, now and then far deeper than any reader allows
                size_t depth = Below(10) == 0 ? 1000 + Below(100000) : 1 + Below(80);
                char open = Below(2) ? '[' : '{';
                if (open == '{') {
                    std::string nest;
                    for (size_t i = 0; i < depth && nest.size() < maxLen_; ++i) nest += "{\"a\":";
                    s.insert(at, nest);
                } else {
                    s.insert(at, std::string(std::min(depth, maxLen_), '['));
                    if (Below(2)) s.insert(std::min(s.size(), at + depth), std::string(std::min(depth, maxLen_), ']'));
                }
                break;
            }
            case 9:  // splice in a piece of another input
                if (!pool.empty()) {
                    const std::string& other = pool[Below(pool.size())];
                    if (!other.empty()) {
                        size_t from = Below(other.size());
                        s.insert(at, other.substr(from, 1 + Below(256)));
                    }
                }
                break;
            default:  // swap two bytes
                if (s.size() > 1) std::swap(s[Below(s.size())], s[Below(s.size())]);
                break;
        }
    }

    std::mt19937_64 rng_;
    size_t maxLen_;
    std::vector<std::string> tokens_;
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Usage(const char* why) {
    std::fprintf(stderr,
                 "fuzz: %s\nusage: %s [--runs N] [--seed S] [--max-len BYTES] [--crash-dir DIR] [--dict FILE] "
                 "CORPUS_DIR|FILE...\n",
                 why, g_crash.name);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string self = std::filesystem::path(argv[0]).filename().string();
    static std::string name = self.rfind("fuzz_", 0) == 0 ? self.substr(5) : self;
    g_crash.name = name.c_str();
    // Crashing inputs never land among the project's files unless asked to.
    g_crash.crashDir = (std::filesystem::temp_directory_path() / "velmora-fuzz-crashes").string();
    long long runs = 0;
    uint64_t seed = 1;
    size_t maxLen = 1 << 18;
    std::vector<std::filesystem::path> inputs;
    std::vector<std::string> tokens;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--runs" || a == "--seed" || a == "--max-len" || a == "--crash-dir" || a == "--dict") {
            const char* v = value();
            if (!v) return Usage((a + " needs a value").c_str());
            if (a == "--runs") runs = std::atoll(v);
            else if (a == "--seed") seed = std::strtoull(v, nullptr, 10);
            else if (a == "--max-len") maxLen = std::strtoull(v, nullptr, 10);
            else if (a == "--crash-dir") g_crash.crashDir = v;
            else {
                // One token a line: words of the format that random bytes seldom make.
                std::istringstream lines(ReadFile(v));
                for (std::string line; std::getline(lines, line);)
                    if (!line.empty()) tokens.push_back(line);
            }
        } else if (a.rfind("--", 0) == 0) {
            return Usage(("unknown flag " + a).c_str());
        } else {
            inputs.emplace_back(a);
        }
    }
    if (inputs.empty()) return Usage("no corpus given");

    std::vector<std::string> corpus;
    for (const auto& p : inputs) {
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const auto& f : files) corpus.push_back(ReadFile(f));
        } else if (std::filesystem::is_regular_file(p)) {
            corpus.push_back(ReadFile(p));
        } else {
            return Usage(("no such corpus " + p.string()).c_str());
        }
    }
    if (corpus.empty()) return Usage("the corpus is empty");
    std::error_code ec;
    std::filesystem::create_directories(g_crash.crashDir, ec);

    // The readers log every bad input they refuse: thousands of lines nobody reads.
    velmora::Log::SetStderr(false);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    InstallCrashHandlers();

    for (const std::string& c : corpus) Run(c);
    // Mutants that are kept become parents too, so mutations pile up past a single step.
    constexpr size_t POOL_MAX = 256;
    std::vector<std::string> pool = corpus;
    Mutator mutator(seed, maxLen, std::move(tokens));
    std::string input;
    for (long long i = 0; i < runs; ++i) {
        input = pool[mutator.Below(pool.size())];
        mutator.Mutate(input, pool);
        Run(input);
        if (mutator.Below(8) == 0) {
            if (pool.size() < POOL_MAX) pool.push_back(input);
            else if (corpus.size() < POOL_MAX) pool[corpus.size() + mutator.Below(POOL_MAX - corpus.size())] = input;
        }
    }
    g_crash.current = nullptr;
    std::printf("fuzz %s: %zu corpus inputs and %lld mutants ran clean (seed %llu)\n", g_crash.name, corpus.size(),
                runs, static_cast<unsigned long long>(seed));
    return 0;
}
