#!/usr/bin/env python3
"""Runs the command examples of markdown documents and compares their output.

    tests/doc_examples_test.py --bin DIR FILE.md...

DIR is the folder that holds the built zelka-search. In every fenced code block of each file,
a line beginning with "$ " is an example: the rest of the line is run with bash -c, DIR first
on PATH and LC_ALL=C.UTF-8, in an empty scratch folder, and what it writes to stdout must be
exactly the lines that follow it in the block, up to the next "$ " line or the block's end.
The command must also exit with status 0; an example that shows a failure writes the status
itself, as in "zelka-search --check 1357 '13+5+7'; echo $?".

Commands that need a display, the package or a machine of their own (zelka-puzzle without
--help or --version, scripts/..., sudo, apt, man, ...) are skipped and counted; such commands
belong in a plain block without "$". Each file must hold at least one example that runs, so
that it can never pass with nothing checked. Exits 0 when every example matches, 1 otherwise.
"""
import argparse
import difflib
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
PROMPT = "$ "
TIMEOUT_SECONDS = 120
# zelka-puzzle opens a window, except for these.
PURE_OUTPUT_FLAGS = {"--help", "--version"}


class Example:
    def __init__(self, path, line_number, command):
        self.path = path
        self.line_number = line_number
        self.command = command
        self.expected = []

    def where(self):
        return f"{self.path}:{self.line_number}"


def read_examples(path):
    """The examples of every fenced code block of the file, in order."""
    examples = []
    fence = None  # the opening fence of the block being read, or None outside blocks
    current = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        match = FENCE.match(line)
        if fence is None:
            if match:
                fence = match.group(1)
            continue
        if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence) \
                and line.strip() == match.group(1):
            fence = None
            current = None
            continue
        if line.startswith(PROMPT):
            current = Example(path, number, line[len(PROMPT):])
            examples.append(current)
        elif current is not None:
            current.expected.append(line)
    if fence is not None:
        raise SystemExit(f"{path}: a code block is never closed")
    return examples


def program_of(command):
    """The first word of the command that is not a variable assignment, and its arguments up to
    the first shell operator."""
    lexer = shlex.shlex(command, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    try:
        words = list(lexer)
    except ValueError:  # unbalanced quotes: bash will say so
        words = command.split()
    while words and re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*=.*", words[0]):
        words = words[1:]
    if not words:
        return "", []
    arguments = []
    for word in words[1:]:
        if set(word) <= set("();<>|&"):
            break
        arguments.append(word)
    return words[0], arguments


def why_skipped(command, bin_dir):
    """Why the example cannot run here, or None when it can."""
    program, arguments = program_of(command)
    if program == "zelka-search":
        return None
    # Input made on the spot and piped into zelka-search, as in printf '1357\n' | zelka-search -.
    if program in ("printf", "echo") and re.search(r"\|\s*zelka-search\b", command):
        return None
    if program == "zelka-puzzle":
        if arguments and all(argument in PURE_OUTPUT_FLAGS for argument in arguments) \
                and os.access(bin_dir / "zelka-puzzle", os.X_OK):
            return None
        return "zelka-puzzle opens a window"
    return f"{program or 'an empty command'} is not one of the built programs"


def run(example, bin_dir, scratch):
    environment = dict(os.environ)
    environment["PATH"] = f"{bin_dir}{os.pathsep}{environment.get('PATH', '')}"
    environment["LC_ALL"] = "C.UTF-8"
    try:
        done = subprocess.run(["bash", "-c", example.command], cwd=scratch, env=environment,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return None, "", f"timed out after {TIMEOUT_SECONDS} s"
    return done.returncode, done.stdout.decode("utf-8", "backslashreplace"), \
        done.stderr.decode("utf-8", "backslashreplace")


def mismatch_report(example, status, stdout, stderr):
    """What is wrong with the example's run, or None when it matches."""
    actual = stdout.splitlines()
    problems = []
    if status != 0:
        problems.append(f"exit status {status}, not 0" if status is not None else stderr)
    if actual != example.expected:
        diff = difflib.unified_diff(example.expected, actual, fromfile="documented", tofile="actual",
                                    lineterm="", n=2)
        problems.append("\n".join(diff))
        if [line.rstrip() for line in actual] == [line.rstrip() for line in example.expected]:
            problems.append("(the lines differ only in trailing spaces)")
    if not problems:
        return None
    report = [f"{example.where()}: $ {example.command}"] + problems
    if stderr and status is not None:
        report.append("stderr:\n" + stderr.rstrip("\n"))
    return "\n".join(report)


def main():
    parser = argparse.ArgumentParser(description="Checks the $ examples of markdown files.")
    parser.add_argument("--bin", required=True, type=pathlib.Path,
                        help="the folder holding the built zelka-search")
    parser.add_argument("files", nargs="+", type=pathlib.Path, help="markdown files")
    options = parser.parse_args()
    bin_dir = options.bin.resolve()
    if not os.access(bin_dir / "zelka-search", os.X_OK):
        print(f"doc_examples_test: no zelka-search program in {bin_dir}", file=sys.stderr)
        return 1

    failures = 0
    with tempfile.TemporaryDirectory(prefix="doc-examples-") as scratch:
        for path in options.files:
            if not path.is_file():
                print(f"{path}: no such file", file=sys.stderr)
                failures += 1
                continue
            examples = read_examples(path)
            ran = skipped = failed = 0
            for example in examples:
                reason = why_skipped(example.command, bin_dir)
                if reason is not None:
                    skipped += 1
                    print(f"{example.where()}: skipped ({reason}): $ {example.command}")
                    continue
                ran += 1
                report = mismatch_report(example, *run(example, bin_dir, scratch))
                if report is not None:
                    failed += 1
                    print(report + "\n")
            if ran == 0:
                print(f"{path}: no example that runs here (a file with none checks nothing)")
                failures += 1
            failures += failed
            print(f"{path}: {ran - failed} of {ran} examples match" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
