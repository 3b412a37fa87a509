#pragma once
// tallowby-cli run as a separate process over a program folder.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/set_fixture.h"

namespace tallowby::test {

struct CliRun {
    int status;
    std::string out, err;
};

inline std::string cliPath() {
    const char* env = std::getenv("TALLOWBY_CLI");
    return env ? env : std::string(TALLOWBY_APP_DIR) + "/tallowby-cli";
}

// args as a shell would split them; the standard error goes through a file in
// root (or errFolder, for a program folder the test must not write to).
// before, when given, comes first on the command line (e.g. "timeout 30").
inline CliRun runCli(const std::string& args, const std::string& root, const std::string& before = "",
                     const std::string& errFolder = "") {
    const std::string errFile = (errFolder.empty() ? root : errFolder) + "/stderr.txt";
    const std::string command =
        before + " '" + cliPath() + "' --program-dir '" + root + "' " + args + " 2>'" + errFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out, SetFixture::readFile(errFile)};
}

}  // namespace tallowby::test
