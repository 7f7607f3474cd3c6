/*
 * Starts a program in a forked child, captures its stdout and stderr through two pipes under one
 * deadline, and turns its end into a single status number. The parent drains both pipes together,
 * since a child blocked on a full pipe would otherwise never finish, then kills the group if time
 * ran out, and finally reaps the child. Setup or exec errors in the child arrive as status 127
 * with a message in the captured stderr; a failed pipe or fork leaves status -1.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace e2e {
namespace {

[[noreturn]] void exec_child(const ProcessRequest &request, int out_fd,
                             int err_fd) {
  // Parent and child both do this, so the group exists whichever runs first.
  setpgid(0, 0);
  // Opened before chdir, so a relative path is resolved from the runner's own directory.
  int in_fd = open(request.stdin_path.empty() ? "/dev/null"
                                              : request.stdin_path.c_str(),
                   O_RDONLY);
  if (in_fd < 0 || chdir(request.cwd.c_str()) != 0) {
    dprintf(err_fd, "e2e: cannot prepare the child: %s\n", strerror(errno));
    _exit(127);
  }
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  // putenv keeps the pointer itself, so the strings must outlive the loop; they belong to request.
  for (const std::string &setting : request.extra_env)
    putenv(const_cast<char *>(setting.c_str()));
  std::vector<char *> argv;
  for (const std::string &arg : request.argv)
    argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  execv(request.program.c_str(), argv.data());
  dprintf(2, "e2e: cannot execute %s: %s\n", request.program.c_str(),
          strerror(errno));
  // _exit skips the exit handlers and stdio buffers inherited from the parent.
  _exit(127);
}

// Reads both pipes until they close or the deadline passes.
bool collect_output(int out_fd, int err_fd, int timeout_seconds,
                    ProcessResult &result) {
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::seconds(timeout_seconds);
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string *sinks[2] = {&result.out, &result.err};
  int open_count = 2;
  while (open_count > 0) {
    // Recomputed each round, so steady output cannot extend the limit.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ready == 0 ? false : true;
    for (int i = 0; i < 2; ++i) {
      // POLLHUP is read as well, because data may remain in the pipe after the writer has gone.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char buffer[4096];
      ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll ignores negative descriptors, which retires this pipe while the other is still
        // read.
        fds[i].fd = -1;  // closed by the caller
        --open_count;
      }
    }
  }
  return true;
}

int decode_status(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

}  // namespace

ProcessResult run_process(const ProcessRequest &request) {
  ProcessResult result;
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
    result.err = "e2e: pipe failed\n";
    return result;
  }
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    exec_child(request, out_pipe[1], err_pipe[1]);
  }
  // While the parent held a write end, its reads would never see end of file.
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    result.err = "e2e: fork failed\n";
    return result;
  }
  setpgid(pid, pid);
  bool finished =
      collect_output(out_pipe[0], err_pipe[0], request.timeout_seconds, result);
  if (!finished) {
    result.timed_out = true;
    // The negative pid reaches the whole group, including processes the child started.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
  }
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  for (int fd : {out_pipe[0], err_pipe[0]}) close(fd);
  result.status = decode_status(raw);
  return result;
}

std::string find_in_path(const std::string &name) {
  const char *path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace e2e
