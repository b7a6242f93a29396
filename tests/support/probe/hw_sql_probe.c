/* Another program on the student's machine that opens the study file with SQLite, runs
 * some statements and closes it again, as a backup tool, a database browser or a second
 * start of the program would: hw_sql_probe FILE [STATEMENT...]. Each row a statement
 * gives is printed as its values joined by '|'. On a failure the engine's message goes to
 * standard error and the exit status is 1. */
#include <sqlite3.h>
#include <stdio.h>

static int PrintRow(void* unused, int n, char** values, char** names) {
  (void)unused;
  (void)names;
  for (int i = 0; i < n; ++i) printf("%s%s", i ? "|" : "", values[i] ? values[i] : "");
  printf("\n");
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: hw_sql_probe FILE [STATEMENT...]\n");
    return 2;
  }
  sqlite3* db = NULL;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK) {
    fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_close(db);
    return 1;
  }
  sqlite3_busy_timeout(db, 10000);
  int status = 0;
  for (int i = 2; i < argc && status == 0; ++i) {
    char* error = NULL;
    if (sqlite3_exec(db, argv[i], PrintRow, NULL, &error) != SQLITE_OK) {
      fprintf(stderr, "%s\n", error ? error : "failed");
      status = 1;
    }
    sqlite3_free(error);
  }
  fflush(stdout);
  if (sqlite3_close(db) != SQLITE_OK) status = 1;
  return status;
}
