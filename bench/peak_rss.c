/* Runs a program and prints its peak resident memory in kilobytes to standard error as
 * "peak_rss_kb N". A child started from a large process (a benchmark with the toolkit
 * loaded) reports that process's peak instead of its own: the kernel counts the memory
 * the child held before it replaced itself with the program. Started from this small
 * process, the program's own peak is what is left.
 *
 *   peak_rss program [arguments...]
 */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage ru;
  if (wait4(pid, &status, 0, &ru) < 0) return 2;
  fprintf(stderr, "peak_rss_kb %ld\n", ru.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
