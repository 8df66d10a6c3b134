// Runs one of the build's programs with a script of commands and captures what it printed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace kel::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh empty folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs "<build>/<program> <arguments>" with input on standard input.
inline ProgramRun runProgram(const std::string& program, const std::string& arguments, const std::string& input,
                             const std::filesystem::path& scratch)
{
    const std::filesystem::path in = scratch / "run.in", out = scratch / "run.out", err = scratch / "run.err";
    std::ofstream(in) << input;
    const std::string command = std::string(QUILLMOOR_BINARY_DIR) + "/" + program + " " + arguments + " < '" +
                                in.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int result = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.out = readText(out);
    run.err = readText(err);
    return run;
}

// The screens a --trace run showed, in order.
inline std::vector<int> tracedScreens(const std::string& out)
{
    static const std::regex line("trace [0-9]+ screen ([0-9]+)");
    std::vector<int> screens;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        screens.push_back(std::stoi((*it)[1]));
    return screens;
}

} // namespace kel::test
