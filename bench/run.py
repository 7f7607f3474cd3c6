#!/usr/bin/env python3
"""The project's benchmark: builds argwright (release) and the benchmark
programs, checks them, then measures and prints Markdown tables.

  python3 bench/run.py [--quick] [--work DIR]

Parsing: the workload of make_workload.py parsed by the generated parser
(on the C library's getopt_long and with --include-getopt), two
hand-written getopt_long loops (pointers into argv; owning copies), CLI11
and Python's argparse where they are installed.  Before anything is
measured every program must print the expected dump for each vector and
reject every bad vector.  Instruction counts (callgrind, the parse call
only) are exact and are the figures to compare; times are medians.
Also: start-up with no arguments, and generation for 100 to 10,000
options against copying files of the output's size.
"""
import os
import re
import shutil
import subprocess
import sys

BENCH = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(BENCH)
QUICK = "--quick" in sys.argv
WORK = (sys.argv[sys.argv.index("--work") + 1] if "--work" in sys.argv
        else os.path.join(ROOT, "build-bench", "work"))
BUILD = os.path.join(ROOT, "build-bench")
CFLAGS = ["-O2", "-Wall", "-Wextra", "-I", BENCH]


def run(cmd, **kwargs):
    return subprocess.run(cmd, check=True, **kwargs)


def output(cmd):
    return subprocess.run(cmd, check=True, capture_output=True,
                          text=True).stdout.strip()


def build_tool():
    run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja",
         "-DCMAKE_BUILD_TYPE=Release", "-DARGWRIGHT_TESTS=OFF"],
        stdout=subprocess.DEVNULL)
    run(["cmake", "--build", BUILD], stdout=subprocess.DEVNULL)
    return os.path.join(BUILD, "argwright")


def generated_program(tool, name, extra):
    out = os.path.join(WORK, name)
    os.makedirs(out, exist_ok=True)
    run([tool, "--input", os.path.join(BENCH, "workload.awr"),
         "--output-dir", out] + extra)
    exe = os.path.join(WORK, name + ".exe")
    run(["gcc", "-std=c99"] + CFLAGS + ["-I", out, "-o", exe,
         os.path.join(BENCH, "gen_driver.c"), os.path.join(out, "cmdline.c")])
    return exe


def c_program(source, compiler="gcc", std="-std=c99"):
    exe = os.path.join(WORK, os.path.splitext(source)[0] + ".exe")
    run([compiler, std] + CFLAGS + ["-o", exe, os.path.join(BENCH, source)])
    return exe


def programs(tool):
    progs = [
        ("generated, C library getopt_long", [generated_program(tool, "gen_sys", [])]),
        ("generated, included getopt_long",
         [generated_program(tool, "gen_custom", ["--include-getopt"])]),
        ("hand-written loop, pointers into argv", [c_program("hand_ptr.c")]),
        ("hand-written loop, owning copies", [c_program("hand_own.c")]),
    ]
    if os.path.exists("/usr/include/CLI/CLI.hpp"):
        progs.append(("CLI11", [c_program("cli11_parse.cpp", "g++", "-std=c++17")]))
    else:
        print("CLI11 headers not installed: CLI11 skipped", file=sys.stderr)
    progs.append(("Python argparse",
                  [sys.executable, os.path.join(BENCH, "argparse_parse.py")]))
    return progs


def is_python(cmd):
    return cmd[0] == sys.executable


def check(progs):
    """Every program prints the expected dump and rejects every bad vector."""
    bad = sorted(f for f in os.listdir(WORK) if f.startswith("bad-"))
    for label, cmd in progs:
        vectors = ["workload", "empty"] + ([] if is_python(cmd) else ["alternate"])
        for vector in vectors:
            got = subprocess.run(cmd + ["dump", os.path.join(WORK, vector + ".args")],
                                 capture_output=True, text=True)
            with open(os.path.join(WORK, vector + ".expected")) as f:
                if got.returncode != 0 or got.stdout != f.read():
                    sys.exit("%s: wrong result for %s" % (label, vector))
        for name in bad:
            got = subprocess.run(cmd + ["dump", os.path.join(WORK, name)],
                                 capture_output=True)
            if got.returncode == 0:
                sys.exit("%s: accepted %s" % (label, name))
    print("checked: %d programs, 3 vectors, %d bad vectors" % (len(progs), len(bad)),
          file=sys.stderr)


def instructions(cmd, toggle):
    """Instructions callgrind counts for cmd (inside run_parse when toggle)."""
    out = os.path.join(WORK, "callgrind.out")
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
        + (["--toggle-collect=run_parse"] if toggle else []) + cmd,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        totals = re.search(r"^(?:totals|summary): (\d+)", f.read(), re.M)
    return int(totals.group(1))


def median_ns(cmd, vector, runs):
    return int(output(cmd + ["time", os.path.join(WORK, vector + ".args"),
                             str(runs)]))


def spawn_ns(cmd, runs):
    return int(output([os.path.join(WORK, "spawn_time.exe"), str(runs)] + cmd))


def table(head, rows):
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def parsing(progs):
    """Instructions of one parse call, and times taken in rounds that run
    every program in turn, so that a change in the machine's load falls on
    all of them alike; a program's time is the median of its rounds."""
    rounds = 2 if QUICK else 9
    reference = "hand-written loop, owning copies"
    workload = os.path.join(WORK, "workload.args")
    irs = {label: None if is_python(cmd) else instructions(cmd + ["once", workload], True)
           for label, cmd in progs}
    times = {label: [] for label, _ in progs}
    for _ in range(rounds):
        for label, cmd in progs:
            if not is_python(cmd):
                times[label].append(median_ns(cmd, "workload", 5))
    for label, cmd in progs:
        if is_python(cmd):  # seconds per parse: one run is enough
            times[label].append(median_ns(cmd, "workload", 1))
    ns = {label: sorted(t)[len(t) // 2] for label, t in times.items()}
    rows = []
    for label, _ in progs:
        ir = irs[label]
        rows.append([label, "-" if ir is None else "%.1f" % (ir / 1e6),
                     "-" if ir is None else "%.2f×" % (ir / irs[reference]),
                     "%.1f" % (ns[label] / 1e6),
                     "%.2f×" % (ns[label] / ns[reference])])
    return table(["parser", "instructions (M)", "vs owning loop",
                  "time (ms)", "vs owning loop"], rows)


def alternating(progs):
    runs = 1 if QUICK else 3
    rows = []
    for label, cmd in progs:
        if is_python(cmd):
            continue
        rows.append([label, "%.1f" % (median_ns(cmd, "alternate", runs) / 1e6)])
    return table(["parser (50,000 options after 50,000 files)", "time (ms)"], rows)


def startup(progs):
    runs = 50 if QUICK else 200
    floor = [os.path.join(WORK, "empty_program.exe")]
    rows = [["empty C program (floor)", "%.0f" % (instructions(floor, False) / 1e3),
             "%.2f" % (spawn_ns(floor, runs) / 1e6)]]
    for label, cmd in progs:
        ir = "-" if is_python(cmd) else "%.0f" % (instructions(cmd, False) / 1e3)
        rows.append([label, ir, "%.2f" % (spawn_ns(cmd, runs) / 1e6)])
    return table(["program, no arguments", "instructions (k)", "time (ms)"], rows)


def generation_spec(n):
    """A spec of n options mixing every kind the generator handles."""
    lines = ['package "bench"', 'version "1.0"', 'purpose "Generation benchmark."']
    kinds = ['string optional', 'int default="%d" optional', 'flag off',
             'values="one","two","three" default="two" optional',
             'double hidden optional',
             'long optional details="Details of option %d, long enough to wrap '
             'onto a second line of the detailed help."',
             'enum values="low","high" optional', 'string argoptional optional',
             'int multiple optional']
    for i in range(1, n + 1):
        if i % 100 == 1:
            lines.append('section "Section %d"' % i)
        kind = kinds[i % len(kinds)]
        lines.append('option "option-%05d" - "option number %d" %s'
                     % (i, i, kind % i if "%d" in kind else kind))
    return "\n".join(lines) + "\n"


def generation(tool):
    runs = 3 if QUICK else 5
    rows = []
    for n in (100, 1000, 5000, 10000):
        spec = os.path.join(WORK, "gen%d.awr" % n)
        out = os.path.join(WORK, "gen%d" % n)
        copy = os.path.join(WORK, "copy%d" % n)
        for d in (out, copy):
            os.makedirs(d, exist_ok=True)
        with open(spec, "w") as f:
            f.write(generation_spec(n))
        gen = spawn_ns([tool, "--input", spec, "--output-dir", out], runs)
        files = [os.path.join(out, "cmdline.c"), os.path.join(out, "cmdline.h")]
        size = sum(os.path.getsize(f) for f in files)
        cp = spawn_ns(["/bin/cp"] + files + [copy], runs)
        rows.append([n, "%.1f" % (size / 1e6), "%.1f" % (gen / 1e6),
                     "%.1f" % (cp / 1e6), "%.1f×" % (gen / cp)])
    return table(["options", "output (MB)", "argwright (ms)", "copy (ms)",
                  "vs copy"], rows)


def main():
    tool = build_tool()
    os.makedirs(WORK, exist_ok=True)
    run([sys.executable, os.path.join(BENCH, "make_workload.py"), WORK])
    progs = programs(tool)
    c_program("spawn_time.c")
    c_program("empty_program.c")
    check(progs)
    print("## Parsing 100,000 arguments\n\n" + parsing(progs) + "\n")
    print("## Argument permutation\n\n" + alternating(progs) + "\n")
    print("## Start-up\n\n" + startup(progs) + "\n")
    print("## Generation\n\n" + generation(tool))


if __name__ == "__main__":
    main()
