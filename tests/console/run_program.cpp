/*
 * Starts the program with fork and execve over three pipes, then feeds its input and drains both
 * outputs from a single poll loop. Serving the pipes together avoids a deadlock in which the child
 * waits for room in its output while the parent waits for room in its input. The loop ends when
 * both outputs are closed, and only then does wait4 collect the exit status and peak memory.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace console_test {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

}  // namespace

const std::string& ProgramPath() {
  static const std::string path = DREMOLAN_HESAP_PATH;
  return path;
}

Run RunProgram(const std::vector<std::string>& arguments, const Input& input,
               const std::vector<std::string>& environment) {
  int in[2], out[2], err[2];
  Check(pipe(in) == 0 && pipe(out) == 0 && pipe(err) == 0, "pipe");
  std::vector<std::string> argv_text{ProgramPath()};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  // These pointers refer into argv_text, so that vector must be complete before they are taken and
  // stay unchanged until execve.
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = environment;
  env_text.push_back("PATH=/usr/bin:/bin");
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  Check(pid >= 0, "fork");
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // A copy of in[1] left open here would keep the child from ever seeing the end of its own
    // input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails; _exit leaves alone the stdio buffers copied from the parent.
    _exit(127);
  }
  // While the parent held a write end of out or err, read would never report end of file and the
  // loop would not finish.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);
  // A blocking write of more than the pipe can hold would stop the loop from draining the outputs.
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  Run run;
  std::string_view pending = input.text;
  bool input_open = true;
  bool out_open = true;
  bool err_open = true;
  char buffer[1 << 16];
  while (out_open || err_open) {
    // The generator is asked again only when its last bytes are all written, so its view must stay
    // valid until the next call.
    if (input_open && pending.empty() && input.generate) pending = input.generate();
    if (input_open && pending.empty()) {
      close(in[1]);
      input_open = false;
    }
    pollfd fds[3];
    nfds_t count = 0;
    const auto watch = [&](bool open, int fd, short events) {
      if (open) fds[count++] = {fd, events, 0};
    };
    watch(out_open, out[0], POLLIN);
    watch(err_open, err[0], POLLIN);
    watch(input_open, in[1], POLLOUT);
    Check(poll(fds, count, -1) >= 0 || errno == EINTR, "poll");
    for (nfds_t i = 0; i < count; ++i) {
      // After an interrupted poll every revents is still 0, so the round does nothing and the loop
      // polls again.
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in[1]) {
        const ssize_t written = write(in[1], pending.data(), pending.size());
        if (written > 0) {
          pending.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno != EAGAIN) {
          close(in[1]);  // the program stopped reading
          input_open = false;
        }
        continue;
      }
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got <= 0) {
        close(fds[i].fd);
        (fds[i].fd == out[0] ? out_open : err_open) = false;
      } else if (fds[i].fd == out[0]) {
        const std::string_view bytes(buffer, static_cast<std::size_t>(got));
        if (input.sink) {
          input.sink(bytes);
        } else {
          run.out += bytes;
        }
      } else {
        run.err.append(buffer, static_cast<std::size_t>(got));
      }
    }
  }
  if (input_open) close(in[1]);
  int status = 0;
  rusage usage{};
  Check(wait4(pid, &status, 0, &usage) == pid, "wait4");
  // A child ended by a signal has no exit status and gives -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peak_rss_kib = usage.ru_maxrss;
  return run;
}

}  // namespace console_test
