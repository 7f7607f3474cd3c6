#!/usr/bin/env python3
"""The parsing benchmark's program on Python's argparse: the options of
workload.awr with the same conversions, accepted values and occurrence
rules.  Modes as in bench_harness.h:
  argparse_parse.py                  parse the empty command line
  argparse_parse.py dump FILE
  argparse_parse.py time FILE RUNS   median time of RUNS parses in ns
"""
import argparse
import sys
import time

INT_MIN, INT_MAX = -2**31, 2**31 - 1
LONG_MIN, LONG_MAX = -2**63, 2**63 - 1


class Once(argparse.Action):
    """Stores the value; a second occurrence is an error."""

    def __call__(self, parser, namespace, values, option_string=None):
        if self.dest in namespace.given:
            parser.error("%s given more than once" % option_string)
        namespace.given.add(self.dest)
        setattr(namespace, self.dest, values)


class Toggle(Once):
    def __init__(self, *args, **kwargs):
        kwargs["nargs"] = 0
        super().__init__(*args, **kwargs)

    def __call__(self, parser, namespace, values, option_string=None):
        old = getattr(namespace, self.dest)
        super().__call__(parser, namespace, not old, option_string)


class Split(argparse.Action):
    """Appends the comma-separated values, each converted."""

    def __call__(self, parser, namespace, values, option_string=None):
        items = getattr(namespace, self.dest)
        for text in values.split(","):
            try:
                items.append(self.const(text))
            except ValueError:
                parser.error("invalid value %r for %s" % (text, option_string))


def ranged(low, high):
    def convert(text):
        value = int(text, 0)
        if not low <= value <= high:
            raise ValueError(text)
        return value
    convert.__name__ = "int"
    return convert


def make_parser():
    p = argparse.ArgumentParser(prog="workload", allow_abbrev=True)
    p.add_argument("-V", "--version", action="version", version="1.0")
    for spec, default in ((["-v", "--verbose"], False), (["-q", "--quiet"], False),
                          (["-f", "--force"], False), (["-n", "--dry-run"], False),
                          (["-r", "--recursive"], False), (["--color"], True),
                          (["--keep"], False)):
        p.add_argument(*spec, action=Toggle, default=default)
    for spec, kind, default in (
            (["-j", "--jobs"], ranged(INT_MIN, INT_MAX), None),
            (["-d", "--depth"], ranged(INT_MIN, INT_MAX), 8),
            (["-p", "--port"], ranged(INT_MIN, INT_MAX), None),
            (["--retries"], ranged(INT_MIN, INT_MAX), 3),
            (["--timeout"], ranged(LONG_MIN, LONG_MAX), None),
            (["-c", "--count"], ranged(LONG_MIN, LONG_MAX), 100),
            (["-s", "--scale"], float, None), (["--ratio"], float, 0.5),
            (["-t", "--threshold"], float, None), (["-w", "--weight"], float, None),
            (["-o", "--output"], str, None), (["-I", "--input-dir"], str, None),
            (["--prefix"], str, "out"), (["--suffix"], str, None),
            (["-L", "--label"], str, None)):
        p.add_argument(*spec, type=kind, default=default, action=Once)
    for spec, choices, default in (
            (["-m", "--mode"], ["fast", "slow", "balanced"], "balanced"),
            (["-F", "--format"], ["text", "json", "csv", "binary"], None),
            (["--log-level"], ["debug", "info", "warning", "error"], "info")):
        p.add_argument(*spec, choices=choices, default=default, action=Once)
    for spec, kind in ((["-i", "--include"], str), (["-k", "--number"], int),
                       (["-x", "--factor"], float)):
        p.add_argument(*spec, action=Split, const=kind, default=[])
    p.add_argument("inputs", nargs="*")
    return p


def parse(parser, args):
    namespace = argparse.Namespace(given=set())
    # the multiple options' lists must be fresh for every parse
    for name in ("include", "number", "factor"):
        setattr(namespace, name, [])
    return parser.parse_intermixed_args(args, namespace)


def dump(ns):
    out = []
    for name in ("verbose", "quiet", "force", "dry_run", "recursive", "color",
                 "keep"):
        out.append("%s %d" % (name.replace("_", "-"), getattr(ns, name)))
    for name in ("jobs", "depth", "port", "retries", "timeout", "count"):
        value = getattr(ns, name)
        out.append("%s %s" % (name, "(unset)" if value is None else "%d" % value))
    for name in ("scale", "ratio", "threshold", "weight"):
        value = getattr(ns, name)
        out.append("%s %s" % (name, "(unset)" if value is None else "%.17g" % value))
    for name in ("output", "input_dir", "prefix", "suffix", "label", "mode",
                 "format", "log_level"):
        value = getattr(ns, name)
        out.append("%s %s" % (name.replace("_", "-"),
                              "(unset)" if value is None else value))
    for name in ("include", "number", "factor"):
        values = getattr(ns, name)
        out.append("%s %d" % (name, len(values)))
        out.extend("%s %s" % (name, "%.17g" % v if isinstance(v, float) else v)
                   for v in values)
    out.append("inputs %d" % len(ns.inputs))
    out.extend("input %s" % name for name in ns.inputs)
    sys.stdout.write("\n".join(out) + "\n")


def main():
    parser = make_parser()
    if len(sys.argv) == 1:
        parse(parser, [])
        return
    with open(sys.argv[2]) as f:
        args = f.read().split("\n")[:-1]
    if sys.argv[1] == "dump":
        dump(parse(parser, args))
    elif sys.argv[1] == "time":
        times = []
        for _ in range(int(sys.argv[3])):
            start = time.perf_counter_ns()
            parse(make_parser(), args)
            times.append(time.perf_counter_ns() - start)
        times.sort()
        print(times[len(times) // 2])


if __name__ == "__main__":
    main()
