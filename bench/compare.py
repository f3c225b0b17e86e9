#!/usr/bin/env python3
"""Times the whole quarv program against `xmllint --html --format`.

Builds pages of 1, 10 and 50 MB out of the bodies of real pages, picks a
folder of small real pages, then runs both programs on each input in turn
(quarv, xmllint, quarv, ...) and prints the median wall times, their ratio
and the peak memory of each. Below 1 in the ratio column means quarv is
faster.

    bench/compare.py --quarv build/quarv --pages ../pages
"""

import argparse
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

QUARV_ARGS = ["-q", "-i", "--show-warnings", "no", "--force-output", "yes"]
XMLLINT_ARGS = ["--html", "--format"]
BODY = re.compile(rb"<body[^>]*>(.*?)</body\s*>", re.IGNORECASE | re.DOTALL)
HEAD = (b'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
        b"<title>Generated page</title>\n</head>\n<body>\n")
TAIL = b"</body>\n</html>\n"


def real_pages(folder):
    """The UTF-8 pages below the folder, in a fixed order."""
    pages = []
    for path in sorted(pathlib.Path(folder).rglob("*.htm*")):
        try:
            path.read_bytes().decode("utf-8")
        except UnicodeDecodeError:
            continue
        pages.append(path)
    return pages


def make_page(pages, size, target):
    """Writes a page of about `size` bytes: the bodies of the real pages,
    one after another, repeated as often as needed."""
    written = len(HEAD) + len(TAIL)
    with open(target, "wb") as out:
        out.write(HEAD)
        index, found = 0, False
        while written < size:
            if index == len(pages) and not found:
                sys.exit("no page with a body found")
            match = BODY.search(pages[index % len(pages)].read_bytes())
            index += 1
            if not match:
                continue
            found = True
            out.write(match.group(1))
            out.write(b"\n")
            written += len(match.group(1)) + 1
        out.write(TAIL)


def run_all(command, files):
    """Total wall seconds of one run per file."""
    total = 0.0
    with open(os.devnull, "wb") as null:
        for file in files:
            start = time.perf_counter()
            subprocess.run(command + [str(file)], stdout=null, stderr=null, check=False)
            total += time.perf_counter() - start
    return total


def peak_kib(command, files):
    """The largest peak resident size of one run per file. Measured by
    /usr/bin/time, a small process, since a child of this script would
    start with the script's own resident size."""
    peak = 0
    with tempfile.NamedTemporaryFile("r") as report, open(os.devnull, "wb") as null:
        for file in files:
            subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + command +
                           [str(file)], stdout=null, stderr=null, check=False)
            report.seek(0)
            peak = max(peak, int(report.read().split()[-1]))
    return peak


def measure(quarv, xmllint, files, runs):
    """Median times of both programs, alternating run by run, and peaks."""
    programs = (("quarv", quarv), ("xmllint", xmllint))
    times = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, command in programs:
            times[name].append(run_all(command, files))
    peaks = {name: peak_kib(command, files) for name, command in programs}
    return ({name: statistics.median(values) for name, values in times.items()}, peaks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quarv", default="build/quarv", help="the quarv program")
    parser.add_argument("--xmllint", default=shutil.which("xmllint") or "xmllint")
    parser.add_argument("--pages", default="../pages",
                        help="folder of real pages the inputs are made from")
    parser.add_argument("--sizes", default="1,10,50", help="page sizes in MB")
    parser.add_argument("--small", type=int, default=300,
                        help="how many small pages, one process each")
    parser.add_argument("--runs", type=int, default=3, help="runs per program and input")
    parser.add_argument("--work", help="keep the generated pages in this folder")
    args = parser.parse_args()

    if not os.path.exists("/usr/bin/time"):
        sys.exit("/usr/bin/time is missing (apt-get install -y time)")
    if not shutil.which(args.xmllint):
        sys.exit("xmllint is missing (apt-get install -y libxml2-utils)")
    pages = real_pages(args.pages)
    if not pages:
        sys.exit(f"no UTF-8 pages below {args.pages}")
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="quarv-bench-"))
    work.mkdir(parents=True, exist_ok=True)

    inputs = []
    for mb in (float(s) for s in args.sizes.split(",") if s):
        target = work / f"page-{mb:g}mb.html"
        if not target.exists():
            make_page(pages, int(mb * 1024 * 1024), target)
        inputs.append((f"{mb:g} MB page", [target]))
    if args.small:
        # Evenly spread over the sorted list, so every source is represented.
        step = max(1, len(pages) // args.small)
        small = pages[::step][:args.small]
        inputs.append((f"{len(small)} real pages, one process each", small))

    quarv = [args.quarv] + QUARV_ARGS
    xmllint = [args.xmllint] + XMLLINT_ARGS
    print(f"| input | quarv s | xmllint s | quarv / xmllint wall | "
          f"quarv peak MiB | xmllint peak MiB | quarv s per MB |")
    print("|---|---|---|---|---|---|---|")
    for label, files in inputs:
        times, peaks = measure(quarv, xmllint, files, args.runs)
        megabytes = sum(f.stat().st_size for f in files) / (1024 * 1024)
        print(f"| {label} | {times['quarv']:.3f} | {times['xmllint']:.3f} | "
              f"{times['quarv'] / times['xmllint']:.2f} | {peaks['quarv'] / 1024:.1f} | "
              f"{peaks['xmllint'] / 1024:.1f} | {times['quarv'] / megabytes:.3f} |",
              flush=True)
    if not args.work:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
