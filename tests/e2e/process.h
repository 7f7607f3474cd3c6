// Runs one program with captured output and a time limit.
#ifndef ARGWRIGHT_E2E_PROCESS_H
#define ARGWRIGHT_E2E_PROCESS_H

#include <string>
#include <vector>

namespace e2e {

struct ProcessRequest {
  std::string program;            // path to execute
  std::vector<std::string> argv;  // argv[0] included
  std::string cwd;
  std::string stdin_path;         // empty: /dev/null
  std::vector<std::string> extra_env;  // NAME=VALUE added to the environment
  int timeout_seconds = 30;
};

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal number
  bool timed_out = false;
  std::string out;
  std::string err;
};

// The child runs in its own process group, which is killed on timeout.
ProcessResult run_process(const ProcessRequest &request);

// The full path of an executable found on PATH, or "" when there is none.
std::string find_in_path(const std::string &name);

}  // namespace e2e

#endif
