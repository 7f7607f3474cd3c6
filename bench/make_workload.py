#!/usr/bin/env python3
"""Writes the argument vectors of the parsing benchmark and the dumps every
parser must print for them:

  make_workload.py DIR

DIR/workload.args   100,000 arguments: every single option once with two
                    file names among them, then occurrences of the three
                    multiple options (58,000 values in all), then the
                    rest of the 65,000 file names
DIR/workload.expected
DIR/alternate.args  100,000 arguments alternating an option and a file
DIR/alternate.expected
DIR/bad-N.args      vectors every parser must reject

An .args file holds one argument per line (no argument holds a line
break); the program name is not in it.  The dump format is the one
bench_harness.h documents.
"""
import sys

TOTAL_ARGS = 100_000
FILES = 65_000
MULTIPLE_VALUES = 58_000

FLAGS = [("verbose", 0), ("quiet", 0), ("force", 0), ("dry-run", 0),
         ("recursive", 0), ("color", 1), ("keep", 0)]
INTS = [("jobs", None), ("depth", 8), ("port", None), ("retries", 3),
        ("timeout", None), ("count", 100)]
DOUBLES = [("scale", None), ("ratio", 0.5), ("threshold", None),
           ("weight", None)]
STRINGS = [("output", None), ("input-dir", None), ("prefix", "out"),
           ("suffix", None), ("label", None), ("mode", "balanced"),
           ("format", None), ("log-level", "info")]
MULTIPLES = ["include", "number", "factor"]


def initial_model():
    model = {}
    for name, value in FLAGS + INTS + DOUBLES + STRINGS:
        model[name] = value
    for name in MULTIPLES:
        model[name] = []
    model["inputs"] = []
    return model


def dump(model):
    """The canonical text of a parse result."""
    lines = []
    for name, _ in FLAGS + INTS:
        lines.append("%s %s" % (name, "(unset)" if model[name] is None
                                else "%d" % model[name]))
    for name, _ in DOUBLES:
        lines.append("%s %s" % (name, "(unset)" if model[name] is None
                                else "%.17g" % model[name]))
    for name, _ in STRINGS:
        lines.append("%s %s" % (name, "(unset)" if model[name] is None
                                else model[name]))
    for name in MULTIPLES:
        values = model[name]
        lines.append("%s %d" % (name, len(values)))
        for value in values:
            lines.append("%s %s" % (name, "%.17g" % value
                                    if isinstance(value, float) else value))
    lines.append("inputs %d" % len(model["inputs"]))
    lines.extend("input %s" % name for name in model["inputs"])
    return "\n".join(lines) + "\n"


def single_options(model):
    """Every single option once, in short and long spellings, with a few
    file names in between; returns the arguments."""
    args = ["-v", "-f", "--recursive", "--color", "--keep",
            "-j", "4", "--depth=12", "-p8080", "--retries", "5",
            "--timeout=30", "-c", "250",
            "-s", "1.5", "--ratio=0.25", "--threshold", "0.125", "-w0.75",
            "-o", "result.txt", "--input-dir=/srv/data", "--prefix", "run",
            "--suffix=.out", "-L", "nightly build",
            "-m", "fast", "--format=json", "--log-level", "warning"]
    updates = {"verbose": 1, "force": 1, "recursive": 1, "color": 0,
               "keep": 1, "jobs": 4, "depth": 12, "port": 8080,
               "retries": 5, "timeout": 30, "count": 250, "scale": 1.5,
               "ratio": 0.25, "threshold": 0.125, "weight": 0.75,
               "output": "result.txt", "input-dir": "/srv/data",
               "prefix": "run", "suffix": ".out", "label": "nightly build",
               "mode": "fast", "format": "json", "log-level": "warning"}
    model.update(updates)
    mixed = []
    for i, arg in enumerate(args):
        mixed.append(arg)
        if i % 3 == 2 and not arg.startswith("-"):
            name = "early%d.dat" % len(model["inputs"])
            mixed.append(name)
            model["inputs"].append(name)
    return mixed


def multiple_value(option, k):
    if option == "include":
        return "src/module%d/part%d.c" % (k % 97, k)
    if option == "number":
        return "%d" % ((k * 7919) % 200001)
    return "%d.%02d" % (k % 1000, (k * 37) % 100)


def occurrence_args(option, form, text):
    short = {"include": "-i", "number": "-k", "factor": "-x"}[option]
    if form == 0:
        return [short + text] if option != "include" else ["--include=" + text]
    return [short, text] if option != "number" else ["--number", text]


def multiple_occurrences(model, budget):
    """Occurrences cycling through the three options and two spellings,
    as many as fit into budget arguments, sharing MULTIPLE_VALUES values."""
    plan = []
    used = 0
    j = 0
    while True:
        option, form = MULTIPLES[j % 3], (j // 3) % 2
        width = 1 if form == 0 else 2
        if used + width > budget:
            break
        plan.append((option, form))
        used += width
        j += 1
    if used < budget:  # fill the last slot with a one-argument spelling
        plan.append(("number", 0))
    base, extra = divmod(MULTIPLE_VALUES, len(plan))
    occurrences = []
    k = 0
    for index, (option, form) in enumerate(plan):
        count = base + (1 if index < extra else 0)
        texts = [multiple_value(option, k + n) for n in range(count)]
        k += count
        for text in texts:
            model[option].append(float(text) if option == "factor"
                                 else int(text) if option == "number"
                                 else text)
        occurrences.append(occurrence_args(option, form, ",".join(texts)))
    return occurrences


def workload():
    model = initial_model()
    args = single_options(model)
    files_left = FILES - len(model["inputs"])
    budget = TOTAL_ARGS - len(args) - files_left
    occurrences = multiple_occurrences(model, budget)
    # the files follow the options: with files between them every later
    # option makes the C library's getopt_long move the files seen so far
    # (alternate() measures that case)
    for occurrence in occurrences:
        args.extend(occurrence)
    for _ in range(files_left):
        name = "data/file%05d.txt" % len(model["inputs"])
        args.append(name)
        model["inputs"].append(name)
    assert len(args) == TOTAL_ARGS, len(args)
    return args, model


def alternate():
    """An option after every file: the case that makes a naive argument
    permutation quadratic."""
    model = initial_model()
    args = []
    for i in range(TOTAL_ARGS // 2):
        args.append("-k%d" % i)
        model["number"].append(i)
        name = "f%d" % i
        args.append(name)
        model["inputs"].append(name)
    return args, model


BAD_INPUTS = [
    ["--jobs=abc"],              # not a number
    ["-j", "12x"],               # trailing text after the number
    ["--scale=1.5e"],            # malformed double
    ["--nope"],                  # unknown option
    ["-Z"],                      # unknown short option
    ["--mode=turbo"],            # not an accepted value
    ["-j", "1", "--jobs=2"],     # single option given twice
    ["-k", "1,x,3"],             # a bad value among multiple values
    ["--jobs"],                  # missing argument
    ["--port=99999999999"],      # out of the int range
]


def write_args(path, args):
    with open(path, "w") as out:
        for arg in args:
            assert "\n" not in arg
            out.write(arg + "\n")


def main():
    directory = sys.argv[1]
    for name, (args, model) in (("workload", workload()),
                                ("alternate", alternate())):
        write_args("%s/%s.args" % (directory, name), args)
        with open("%s/%s.expected" % (directory, name), "w") as out:
            out.write(dump(model))
    for i, args in enumerate(BAD_INPUTS):
        write_args("%s/bad-%d.args" % (directory, i), args)
    empty = initial_model()
    with open("%s/empty.expected" % directory, "w") as out:
        out.write(dump(empty))
    write_args("%s/empty.args" % directory, [])


if __name__ == "__main__":
    main()
