// Runs one velmora-sim command as a child process in a scratch folder of its own, and
// hands back its exit status, standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

struct SimRun {
    int status = -1;
    std::string out, err;
};

// Single-quoted for /bin/sh, so any argument reaches the program as it stands.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SimCommandTest : public ::testing::Test {
protected:
    // `command` is the sim command ("kick", "prefs"); `scratchName` names the scratch folder.
    SimCommandTest(std::string command, const std::string& scratchName) : command_(std::move(command)) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (scratchName + "-XXXXXX")).string();
        root = mkdtemp(tmpl.data());
    }
    ~SimCommandTest() override { std::filesystem::remove_all(root); }

    SimRun Sim(const std::vector<std::string>& args) {
        std::string cmd = runAs + ShellQuote(std::string(VELMORA_BIN_DIR) + "/velmora-sim") + " " + command_;
        for (const std::string& a : args) cmd += " " + ShellQuote(a);
        cmd += " 2>" + ShellQuote((root / "stderr").string());
        SimRun r;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int raw = pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = ReadAll(root / "stderr");
        return r;
    }

    std::filesystem::path root;
    // Put before the program, e.g. "setpriv --reuid=65534 ... " to run it as another user.
    std::string runAs;

private:
    std::string command_;
};

}  // namespace velmora::test
