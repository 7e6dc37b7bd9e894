/*
 * Starts a program and times it to the first map of a top-level window.
 *
 *   startwatch [-t TIMEOUT_MS] [-s SETTLE_MS] PROGRAM [ARGUMENT...]
 *
 * Selects SubstructureNotify on the root window of $DISPLAY before the
 * program starts, takes the monotonic clock, forks and execs the program,
 * and waits for the first MapNotify of a child of the root window that is
 * not override-redirect. The time between the clock reading and the
 * reception of that event is the start-up time: the event comes over the
 * local X connection within a fraction of a millisecond of the map.
 * VmHWM and VmRSS of the program are read from /proc/PID/status at the map
 * and again SETTLE_MS later (default 300, time for the first paint).
 * The program is then stopped by its pid (TERM, then KILL after 2 s).
 *
 * cpu_ms is the CPU time of all the program's threads at the map, from
 * /proc/PID/task/TID/schedstat (nanoseconds; less swayed by a loaded machine
 * than the wall time).
 *
 * Prints one line:
 *   map_ms=... cpu_ms=... hwm_map_kib=... hwm_kib=... rss_kib=...
 * Exits 0 on success, 1 if the program ended or timed out before a map.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* A field of /proc/PID/status in KiB, or -1. */
static long status_kib(pid_t pid, const char* field)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

/* CPU time of all the program's threads so far, in ms (scheduler clock, ns). */
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    struct dirent* entry;
    while ((entry = readdir(tasks))) {
        if (entry->d_name[0] == '.')
            continue;
        char file[384];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, entry->d_name);
        FILE* stat = fopen(file, "r");
        unsigned long long ns = 0;
        if (stat) {
            if (fscanf(stat, "%llu", &ns) == 1)
                total += ns / 1e6;
            fclose(stat);
        }
    }
    closedir(tasks);
    return total;
}

static void stop_program(pid_t pid)
{
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

/* The program started, stopped with the watcher whatever stops it. */
static volatile pid_t child = 0;

static void stop_child_and_leave(int signal)
{
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    _exit(128 + signal);
}

static int display_lost(Display* display)
{
    (void)display;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    _exit(1);
}

static int ignore_errors(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char* argv[])
{
    int timeout_ms = 20000;
    int settle_ms = 300;
    int opt;
    while ((opt = getopt(argc, argv, "+t:s:")) != -1) {
        if (opt == 't')
            timeout_ms = atoi(optarg);
        else if (opt == 's')
            settle_ms = atoi(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: startwatch [-t TIMEOUT_MS] [-s SETTLE_MS] PROGRAM [ARGUMENT...]\n");
        return 2;
    }

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "startwatch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    XSetIOErrorHandler(display_lost);
    signal(SIGINT, stop_child_and_leave);
    signal(SIGTERM, stop_child_and_leave);
    signal(SIGHUP, stop_child_and_leave);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("startwatch: fork");
        return 2;
    }
    if (pid > 0)
        child = pid;
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[optind], argv + optind);
        _exit(127);
    }

    double mapped = -1;
    double cpu_map = -1;
    long hwm_map = -1;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = now_ms();
                hwm_map = status_kib(pid, "VmHWM");
                cpu_map = cpu_ms(pid);
                break;
            }
        }
        if (mapped >= 0)
            break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "startwatch: %s ended before any window was mapped\n", argv[optind]);
            XCloseDisplay(display);
            return 1;
        }
        if (now_ms() - start > timeout_ms) {
            fprintf(stderr, "startwatch: no window mapped within %d ms\n", timeout_ms);
            stop_program(pid);
            XCloseDisplay(display);
            return 1;
        }
        /* Wake at least every 5 ms to notice a program that ended. */
        if (poll(&connection, 1, 5) < 0 && errno != EINTR)
            break;
    }

    usleep((useconds_t)settle_ms * 1000);
    const long hwm = status_kib(pid, "VmHWM");
    const long rss = status_kib(pid, "VmRSS");
    stop_program(pid);
    XCloseDisplay(display);

    printf("map_ms=%.1f cpu_ms=%.1f hwm_map_kib=%ld hwm_kib=%ld rss_kib=%ld\n",
           mapped - start, cpu_map, hwm_map, hwm, rss);
    return 0;
}
