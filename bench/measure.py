#!/usr/bin/env python3
"""Runs Glyphor's benchmarks from a build folder and prints one table of figures.

    measure.py BUILD_DIR [--rounds N] [--events N] [--callgrind-runs N] [--repetitions N]

1. Start-up to the first painted frame and peak memory of the whole process: the real program
   (glyphor_startup_probe) against a bare Qt main window (glyphor_startup_floor), alternating
   A B A B, on the offscreen platform and, when Xvfb is installed, in a private X server.
   Wall time is taken around each run, peak memory from /usr/bin/time -f '%e %M'. The ratio is
   the median of the ratios of each round's pair.
2. Instructions per event with its repaint, a small set open: a move, a press, an arrow key,
   Space and a click on an option, on offscreen at scales 1 and 2, against repainting the whole
   editor window (callgrind, glyphor_event_cost).
3. codeLine, codeBytes and segmentAt alone (Google Benchmark, glyphor_model_bench).
4. A long session with the real windows on offscreen (glyphor_long_session): resident memory
   after each tenth of 10,000 appends, 1,000 info window openings, 100,000 pointer moves and
   10,000 presses, against the same lines in a bare text box; and the CPU time of one append
   with 10, 1,000 and 10,000 lines gathered, with the overview closed and open.
5. Choosing another output format with the overview open on 10,000 lines, repaint included,
   against reading those lines once (callgrind, glyphor_option_switch).
6. "Grundzeichensatz ergänzen", "Alle Zeilen umschreiben" and "Als C-Tabelle kopieren" with the
   overview open on 10,000 lines, repaint included, against reading the lines once; the
   rewrite also against the same edit on a bare QTextDocument (callgrind, glyphor_set_edits).
7. One shape proposed from the font, from the entry to the repainted figure, and the preview of
   a 20-character word of proposals the first time and after, against reading 10,000 lines
   once, each warm (the face loaded) with the cold figure beside it (callgrind,
   glyphor_proposals).
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

EVENT_BUDGET = 1_000_000  # instructions for one event of the editor, repaint included
EVENT_SCALES = (1, 2)  # QT_SCALE_FACTOR the events are measured at
# Times the floor, (wall time, peak memory), per platform: no worse than measured before.
STARTUP_BUDGETS = {"offscreen": (1.137, 1.039), "Xvfb": (1.129, 1.035)}
SESSION_GROWTH_BUDGET_MIB = 5  # growth over the session beyond what the gathered text needs
APPEND_GROWTH_BUDGET = 2  # an append at 10,000 lines against one at 10
OPTION_SWITCH_BUDGET = 2  # a switch of the option against reading the lines once
OPTION_SWITCHES = 4  # switches and readings collected in one callgrind run
READY_SET_BUDGET = 1  # the ready set added against reading the lines it leaves once
# Every line rewritten: at most the same edit on a bare QTextDocument plus this many readings.
REWRITE_BUDGET = 1.5
C_TABLE_BUDGET = 2  # the set copied as a C table against reading the lines once
SET_EDITS = 4  # edits and readings collected in one callgrind run
PROPOSAL_BUDGET = 1  # one proposal, warm, against reading 10,000 lines once
PREVIEW_FIRST_BUDGET = 2  # a word of proposals the first time, warm, against the same
PROPOSAL_STEPS = 4  # proposals, words and readings collected in one callgrind run


def log(message):
    print(f"bench: {message}", file=sys.stderr, flush=True)


def base_environment(scale=None):
    env = dict(os.environ)
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="glyphor-bench-runtime-"))
    if scale is not None:
        env["QT_SCALE_FACTOR"] = str(scale)
    return env


# ---------------------------------------------------------------------------------------------
# Start-up and peak memory


def run_once(executable, env, workdir):
    """Wall seconds and peak RSS in KiB of one run of the executable."""
    report = Path(workdir) / "time.txt"
    start = time.perf_counter()
    result = subprocess.run(["/usr/bin/time", "-f", "%e %M", "-o", str(report), str(executable)],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            timeout=60, check=False)
    wall = time.perf_counter() - start
    if result.returncode != 0:
        raise RuntimeError(f"{executable.name} failed ({result.returncode}): "
                           f"{result.stderr.decode(errors='replace')[-500:]}")
    _, peak_kib = report.read_text().split()[-2:]
    return wall, int(peak_kib)


def startup_rounds(probe, floor, env, rounds, workdir):
    # One run of each first, not counted: it loads libraries and fonts into the page cache.
    run_once(probe, env, workdir)
    run_once(floor, env, workdir)
    pairs = []
    for _ in range(rounds):
        glyphor = run_once(probe, env, workdir)
        reference = run_once(floor, env, workdir)
        pairs.append((glyphor, reference))
    return pairs


def startup_figures(pairs, platform):
    def median(values):
        return statistics.median(values)

    walls = [(g[0], f[0]) for g, f in pairs]
    peaks = [(g[1], f[1]) for g, f in pairs]
    wall_budget, memory_budget = STARTUP_BUDGETS[platform]
    return [
        {
            "figure": f"start-up to first paint, {platform} (ms)",
            "glyphor": median(g for g, _ in walls) * 1000,
            "reference": median(f for _, f in walls) * 1000,
            "ratio": median(g / f for g, f in walls),
            "target": f"<= {wall_budget:.3f}",
            "met": median(g / f for g, f in walls) <= wall_budget,
            "format": "{:.1f}",
        },
        {
            "figure": f"peak memory, {platform} (MiB)",
            "glyphor": median(g for g, _ in peaks) / 1024,
            "reference": median(f for _, f in peaks) / 1024,
            "ratio": median(g / f for g, f in peaks),
            "target": f"<= {memory_budget:.3f}",
            "met": median(g / f for g, f in peaks) <= memory_budget,
            "format": "{:.1f}",
        },
    ]


class Xvfb:
    """A private X server for the duration of a with-block."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            self.process.kill()
            self.process.wait()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=10)


def startup_instructions(bench_dir):
    """Instructions of a whole start-up on offscreen: a figure the machine's load cannot move."""
    log("start-up instructions (callgrind), offscreen")
    env = base_environment()
    env["QT_QPA_PLATFORM"] = "offscreen"
    with tempfile.TemporaryDirectory() as workdir:
        procs = {}
        for name in ("glyphor_startup_probe", "glyphor_startup_floor"):
            procs[name] = subprocess.Popen(
                ["valgrind", "--tool=callgrind", f"--callgrind-out-file={workdir}/{name}.out",
                 str(bench_dir / name)],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        totals = {}
        for name, proc in procs.items():
            if proc.wait(timeout=600) != 0:
                raise RuntimeError(f"{name} failed under callgrind")
            text = (Path(workdir) / f"{name}.out").read_text(errors="replace")
            totals[name] = int(re.search(r"^totals: (\d+)$", text, re.M).group(1))
    glyphor = totals["glyphor_startup_probe"] / 1e6
    floor = totals["glyphor_startup_floor"] / 1e6
    return [{
        "figure": "start-up to first paint, offscreen (M instructions)",
        "glyphor": glyphor, "reference": floor, "ratio": glyphor / floor,
        "target": "-", "met": None, "format": "{:.1f}",
    }]


def measure_startup(bench_dir, rounds):
    probe = bench_dir / "glyphor_startup_probe"
    floor = bench_dir / "glyphor_startup_floor"
    figures = []
    with tempfile.TemporaryDirectory() as workdir:
        env = base_environment()
        env["QT_QPA_PLATFORM"] = "offscreen"
        log(f"start-up, offscreen: {rounds} rounds of probe and floor")
        figures += startup_figures(startup_rounds(probe, floor, env, rounds, workdir), "offscreen")

        if subprocess.run(["sh", "-c", "command -v Xvfb"], stdout=subprocess.DEVNULL,
                          check=False).returncode == 0:
            with Xvfb() as server:
                env = base_environment()
                env["QT_QPA_PLATFORM"] = "xcb"
                env["DISPLAY"] = server.display
                log(f"start-up, Xvfb {server.display}: {rounds} rounds of probe and floor")
                figures += startup_figures(startup_rounds(probe, floor, env, rounds, workdir),
                                           "Xvfb")
        else:
            log("no Xvfb: start-up measured on offscreen only")
    return figures


# ---------------------------------------------------------------------------------------------
# Instructions per event of the editor

EVENT_TITLES = {
    "move": "move to a neighbouring segment",
    "press": "press on a segment",
    "arrow": "arrow key on the figure",
    "space": "Space on the figure",
    "option": "click on an option",
}


def measure_events(bench_dir, events, runs):
    executable = bench_dir / "glyphor_event_cost"
    log(f"callgrind: {runs} runs of {events} events of each kind, at scales "
        + " and ".join(map(str, EVENT_SCALES)))
    results = {scale: [] for scale in EVENT_SCALES}
    # Instruction counts do not depend on the load, so the scales may share the cores.
    for _ in range(runs):
        jobs = {scale: start_callgrind(executable, base_environment(scale), str(events))
                for scale in EVENT_SCALES}
        for scale, job in jobs.items():
            results[scale].append(finish_callgrind(job))
    figures = []
    for scale in EVENT_SCALES:
        reference = statistics.median(r["repaint"] for r in results[scale])
        for name, title in EVENT_TITLES.items():
            value = statistics.median(r[name] for r in results[scale])
            figures.append({
                "figure": f"{title}, scale {scale} (instructions; ref: repaint the window)",
                "glyphor": value, "reference": reference, "ratio": value / reference,
                "target": f"<= {EVENT_BUDGET:,}", "met": value <= EVENT_BUDGET,
                "format": "{:,.0f}",
            })
    return figures


# ---------------------------------------------------------------------------------------------
# The model alone


def measure_model(bench_dir, repetitions):
    log("codeLine, codeBytes and segmentAt (Google Benchmark)")
    with tempfile.TemporaryDirectory() as workdir:
        out = Path(workdir) / "model.json"
        subprocess.run([str(bench_dir / "glyphor_model_bench"), "--benchmark_min_time=0.05",
                        f"--benchmark_repetitions={repetitions}",
                        "--benchmark_report_aggregates_only=true",
                        f"--benchmark_out={out}", "--benchmark_out_format=json"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=600)
        results = json.loads(out.read_text())["benchmarks"]

    def median_ns(name):
        for b in results:
            if b.get("run_name") == name and b.get("aggregate_name") == "median":
                return b["cpu_time"]  # CPU time: other load on the machine does not count
        raise KeyError(name)

    def big_o(name):
        coefficient = rms = None
        for b in results:
            if b["name"] == f"{name}_BigO":
                coefficient = b["cpu_coefficient"]
            elif b["name"] == f"{name}_RMS":
                rms = b["rms"]
        return coefficient, rms

    figures = []
    for fmt in ("mitCode", "dezimal", "hex"):
        for length in (1, 1000000):
            glyphor = median_ns(f"BM_codeLine/{fmt}/{length}")
            reference = median_ns(f"BM_copyName/{length}")
            figures.append({
                "figure": f"codeLine {fmt}, name of {length:,} (ns; ref: copy the name)",
                "glyphor": glyphor, "reference": reference, "ratio": glyphor / reference,
                "target": "-", "met": None, "format": "{:,.1f}",
            })
    notes = []
    for fmt in ("mitCode", "dezimal", "hex"):
        coefficient, rms = big_o(f"BM_codeLine/{fmt}")
        ref_coefficient, ref_rms = big_o("BM_copyName")
        figures.append({
            "figure": f"codeLine {fmt}: fitted O(N) ns per character",
            "glyphor": coefficient, "reference": ref_coefficient,
            "ratio": coefficient / ref_coefficient, "target": "O(N)", "met": None,
            "format": "{:.4f}",
        })
        notes.append(f"codeLine {fmt}: O(N) fit RMS {rms * 100:.0f} % "
                     f"(copying the name: {ref_rms * 100:.0f} %)")
    for name, reference, title in (
            ("BM_codeBytes", "BM_readColors", "codeBytes (ns; ref: read 16 colours)"),
            ("BM_segmentAt", "BM_oneRectangle", "segmentAt (ns; ref: one rectangle test)")):
        glyphor, ref = median_ns(name), median_ns(reference)
        figures.append({"figure": title, "glyphor": glyphor, "reference": ref,
                        "ratio": glyphor / ref, "target": "-", "met": None,
                        "format": "{:.2f}"})
    return figures, notes


# ---------------------------------------------------------------------------------------------
# A long session


def long_session_run(bench_dir, mode):
    env = base_environment()
    env["QT_QPA_PLATFORM"] = "offscreen"
    result = subprocess.run([str(bench_dir / "glyphor_long_session"), mode], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=900,
                            check=False)
    if result.returncode != 0:
        raise RuntimeError(f"glyphor_long_session {mode} failed ({result.returncode}): "
                           f"{result.stdout.decode()[-300:]} {result.stderr.decode()[-300:]}")
    return result.stdout.decode()


def resident_per_tenth(output):
    """Resident MiB after each tenth, in order."""
    return [int(m.group(1)) / 1024
            for m in re.finditer(r"^tenth \d+ rss_kib=(\d+)", output, re.M)]


def measure_long_session(bench_dir):
    log("long session: the real windows, then the same lines in a bare text box")
    session = resident_per_tenth(long_session_run(bench_dir, "session"))
    reference = resident_per_tenth(long_session_run(bench_dir, "reference"))
    log("long session: the cost of one append at 10, 1,000 and 10,000 lines")
    appends = {int(m.group(1)): int(m.group(2)) / 1000 for m in re.finditer(
        r"^append lines=(\d+) ns=(\d+)$", long_session_run(bench_dir, "appends"), re.M)}
    log("long session: the same with the overview open")
    overview_appends = {int(m.group(1)): int(m.group(2)) / 1000 for m in re.finditer(
        r"^append overview lines=(\d+) ns=(\d+)$",
        long_session_run(bench_dir, "overview-appends"), re.M)}

    growth = session[-1] - session[0]
    text_growth = reference[-1] - reference[0]
    figures = [
        {
            "figure": "long session: memory after the first tenth (MiB; ref: bare text box)",
            "glyphor": session[0], "reference": reference[0], "ratio": session[0] / reference[0],
            "target": "-", "met": None, "format": "{:.1f}",
        },
        {
            "figure": "long session: growth from the first tenth to the end (MiB)",
            "glyphor": growth, "reference": text_growth,
            "ratio": growth / text_growth if text_growth else float("nan"),
            "target": f"ref + {SESSION_GROWTH_BUDGET_MIB} MiB",
            "met": growth - text_growth <= SESSION_GROWTH_BUDGET_MIB, "format": "{:.1f}",
        },
    ]
    for label, costs in (("", appends), (", overview open", overview_appends)):
        for lines in (1000, 10000):
            ratio = costs[lines] / costs[10]
            figures.append({
                "figure": f"one append at {lines:,} lines{label} (us CPU; ref: at 10 lines)",
                "glyphor": costs[lines], "reference": costs[10], "ratio": ratio,
                "target": f"<= {APPEND_GROWTH_BUDGET}" if lines == 10000 else "-",
                "met": ratio <= APPEND_GROWTH_BUDGET if lines == 10000 else None,
                "format": "{:.1f}",
            })
    notes = [
        "long session, resident MiB after each tenth: "
        + ", ".join(f"{m:.1f}" for m in session),
        "the same lines in a bare text box, after each tenth: "
        + ", ".join(f"{m:.1f}" for m in reference),
    ]
    return figures, notes


# ---------------------------------------------------------------------------------------------
# Choosing another output format


def start_callgrind(executable, env, *args):
    """A callgrind run of the program on offscreen, started; finish_callgrind() waits for it."""
    env = dict(env)
    env["QT_QPA_PLATFORM"] = "offscreen"
    workdir = tempfile.mkdtemp(prefix="glyphor-bench-callgrind-")
    process = subprocess.Popen(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                                "--collect-atstart=no",
                                f"--callgrind-out-file={workdir}/callgrind.%p",
                                str(executable), *args],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return executable, args, process, workdir


def finish_callgrind(job):
    """Instructions per step of each profile a program dumps as "LABEL COUNT" (see
    bench/StepProfile.h): {label: total / count}. Fails when the program does, that is when a
    step did not do its work."""
    executable, args, process, workdir = job
    out, err = process.communicate(timeout=1800)
    try:
        if process.returncode != 0:
            raise RuntimeError(f"{executable.name} {' '.join(args)} failed "
                               f"({process.returncode}): {out.decode()[-500:]} "
                               f"{err.decode(errors='replace')[-500:]}")
        per_step = {}
        for dump in Path(workdir).iterdir():
            text = dump.read_text(errors="replace")
            trigger = re.search(r"^desc: Trigger: Client Request: (\S+) (\d+)$", text, re.M)
            total = re.search(r"^totals: (\d+)$", text, re.M)
            if trigger and total:
                per_step[trigger.group(1)] = int(total.group(1)) / int(trigger.group(2))
        return per_step
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def callgrind_profiles(executable, *args):
    """The same for one run of the program on offscreen at scale 1, waited for."""
    return finish_callgrind(start_callgrind(executable, base_environment(), *args))


def against_reading(figure, per_step, step, budget):
    """A step against one reading; with no budget, a figure shown beside the budgeted one."""
    ratio = per_step[step] / per_step["read"]
    return {
        "figure": figure, "glyphor": per_step[step], "reference": per_step["read"],
        "ratio": ratio, "target": f"<= {budget}" if budget is not None else "(beside)",
        "met": ratio <= budget if budget is not None else None, "format": "{:,.0f}",
    }


def measure_option_switch(bench_dir):
    log("callgrind: the option switched with the overview on 10,000 lines, and one reading")
    per_step = callgrind_profiles(bench_dir / "glyphor_option_switch", str(OPTION_SWITCHES))
    return [against_reading(
        "option switched, 10,000 lines shown (instructions; ref: read them once)", per_step,
        "switch", OPTION_SWITCH_BUDGET)]


def rewrite_against_bare(per_step):
    """The rewrite against the same edit on a bare QTextDocument: what it costs beyond that edit,
    in readings of the lines."""
    beyond = per_step["rewrite"] - per_step["bare"]
    readings = beyond / per_step["read"]
    return [
        {
            "figure": "all lines rewritten, 10,000 lines shown (instructions; ref: the same edit "
                      "on a bare QTextDocument)",
            "glyphor": per_step["rewrite"], "reference": per_step["bare"],
            "ratio": per_step["rewrite"] / per_step["bare"], "target": "-", "met": None,
            "format": "{:,.0f}",
        },
        {
            "figure": "all lines rewritten: beyond the bare edit (instructions; ref: read the "
                      "lines once)",
            "glyphor": beyond, "reference": per_step["read"], "ratio": readings,
            "target": f"<= {REWRITE_BUDGET}", "met": readings <= REWRITE_BUDGET,
            "format": "{:,.0f}",
        },
    ]


def measure_set_edits(bench_dir):
    executable = bench_dir / "glyphor_set_edits"
    log("callgrind: Grundzeichensatz ergänzen with the overview on 10,000 lines, and one reading")
    ready = callgrind_profiles(executable, "ready", str(SET_EDITS))
    log("callgrind: Alle Zeilen umschreiben with the overview on 10,000 lines, the same edit on a "
        "bare QTextDocument, and one reading")
    rewrite = callgrind_profiles(executable, "rewrite", str(SET_EDITS))
    log("callgrind: Als C-Tabelle kopieren with the overview on 10,000 lines, and one reading")
    ctable = callgrind_profiles(executable, "ctable", str(SET_EDITS))
    return [
        against_reading("ready set added, 10,000 lines shown (instructions; ref: read the "
                        "10,095 lines once)", ready, "ready", READY_SET_BUDGET),
        *rewrite_against_bare(rewrite),
        against_reading("set copied as a C table, 10,000 lines shown (instructions; ref: read "
                        "them once)", ctable, "ctable", C_TABLE_BUDGET),
    ]


def measure_proposals(bench_dir):
    executable = bench_dir / "glyphor_proposals"
    log("callgrind: shapes proposed in the editor, and one reading of 10,000 lines")
    entry = callgrind_profiles(executable, "entry", str(PROPOSAL_STEPS))
    log("callgrind: the preview of words of proposals and of the set's glyphs, and one reading")
    preview = callgrind_profiles(executable, "preview", str(PROPOSAL_STEPS))
    figures = [
        against_reading("one proposal, entry to repainted figure, warm (instructions; ref: read "
                        "10,000 lines once)", entry, "warm", PROPOSAL_BUDGET),
        against_reading("one proposal, cold: the face loaded first (instructions; ref: the "
                        "same)", entry, "cold", PROPOSAL_BUDGET),
        against_reading("preview of 20 proposals, first time, warm (instructions; ref: the "
                        "same)", preview, "first", PREVIEW_FIRST_BUDGET),
        against_reading("preview of 20 proposals, cold (instructions; ref: the same)", preview,
                        "cold", None),
    ]
    again = preview["again"] / preview["own"]
    figures.append({
        "figure": "preview of 20 proposals after the first (instructions; ref: 20 of the "
                  "set's own glyphs)",
        "glyphor": preview["again"], "reference": preview["own"], "ratio": again,
        "target": "<= 1", "met": again <= 1, "format": "{:,.0f}",
    })
    return figures


# ---------------------------------------------------------------------------------------------


def print_table(figures):
    header = ("figure", "Glyphor", "floor/reference", "ratio", "target", "met")
    rows = []
    for f in figures:
        met = "-" if f["met"] is None else ("yes" if f["met"] else "NO")
        rows.append((f["figure"], f["format"].format(f["glyphor"]),
                     f["format"].format(f["reference"]), f"{f['ratio']:.3f}", f["target"], met))
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = "| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |"
    print(line)
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        cells = [r[0].ljust(widths[0])] + [c.rjust(w) for c, w in zip(r[1:4], widths[1:4])]
        cells += [c.ljust(w) for c, w in zip(r[4:], widths[4:])]
        print("| " + " | ".join(cells) + " |")


STEPS = ("startup", "startup-instructions", "events", "model", "session", "option", "edits",
         "proposals")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--rounds", type=int, default=15, help="start-up rounds per platform")
    parser.add_argument("--events", type=int, default=200, help="events of each kind")
    parser.add_argument("--callgrind-runs", type=int, default=3, help="runs of the events")
    parser.add_argument("--repetitions", type=int, default=5, help="Google Benchmark runs")
    parser.add_argument("--steps", default=",".join(STEPS),
                        help="which of " + ", ".join(STEPS) + " to run, comma-separated")
    args = parser.parse_args()
    bench_dir = args.build_dir / "bench"
    steps = args.steps.split(",")
    unknown = set(steps) - set(STEPS)
    if unknown:
        parser.error(f"unknown steps: {', '.join(sorted(unknown))}")

    figures, notes = [], []
    if "startup" in steps:
        figures += measure_startup(bench_dir, args.rounds)
    if "startup-instructions" in steps:
        figures += startup_instructions(bench_dir)
    if "events" in steps:
        figures += measure_events(bench_dir, args.events, args.callgrind_runs)
    if "model" in steps:
        model_figures, model_notes = measure_model(bench_dir, args.repetitions)
        figures += model_figures
        notes += model_notes
    if "session" in steps:
        session_figures, session_notes = measure_long_session(bench_dir)
        figures += session_figures
        notes += session_notes
    if "option" in steps:
        figures += measure_option_switch(bench_dir)
    if "edits" in steps:
        figures += measure_set_edits(bench_dir)
    if "proposals" in steps:
        figures += measure_proposals(bench_dir)

    print()
    print(f"Glyphor benchmarks, nproc {len(os.sched_getaffinity(0))}, "
          f"load average {os.getloadavg()[0]:.2f} at the end")
    print_table(figures)
    for note in notes:
        print(f"- {note}")


if __name__ == "__main__":
    main()
