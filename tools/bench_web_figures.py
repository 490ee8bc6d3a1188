#!/usr/bin/python3
"""The web benches' figures, one line per engine, and the targets over both engines.

tools/bench_web*.py run in the engine page_driver starts (VUVU_BROWSER) and print each figure as
    figure ENGINE NAME MEASURED <=LIMIT ok|FAIL
or, where that engine cannot measure it,
    figure ENGINE NAME unmeasured <=LIMIT (WHY)
tools/bench-web runs each in Chromium and in WebKit and hands every line to this script (its
arguments: the engines run), which prints them as they come, then one line per target as naming-bench prints its own:
    target NAME MEASURED LIMIT ok|FAIL
MEASURED the worst engine's figure; ok only where every engine measured it and met the limit,
FAIL where one did not meet it, and "unmeasured" where the others met it and one engine could not
measure it (its figure line says why): a figure not taken is never a figure met. The status is 1
when a target fails.
"""
import sys

_engine = None


def _engine_name():
    global _engine
    if _engine is None:
        from page_driver import ENGINE
        _engine = ENGINE
    return _engine


def figure(name, measured, limit, note=""):
    """Prints the run's engine's figure of a target; whether it meets the limit."""
    ok = measured <= limit
    print(f"figure {_engine_name()} {name} {measured:.3g} <={limit:g} {'ok' if ok else 'FAIL'}{' (' + note + ')' if note else ''}",
          flush=True)
    return ok


def unmeasured(name, limit, why):
    """Says that the run's engine cannot measure this target, and why."""
    print(f"figure {_engine_name()} {name} unmeasured <={limit:g} ({why})", flush=True)
    return False


def targets(lines, expected=()):
    """The targets' lines over the figures' lines, in the order the targets first came; an engine
    of `expected` that printed no figure of a target (its bench stopped) could not measure it."""
    figures = {}
    for line in lines:
        parts = line.split(maxsplit=5)
        if len(parts) < 5 or parts[0] != "figure":
            continue
        engine, name, measured, limit = parts[1:5]
        figures.setdefault(name, {"limit": limit, "engines": {}})["engines"][engine] = \
            None if measured == "unmeasured" else float(measured)
    out = []
    for name, target in figures.items():
        engines = target["engines"]
        for engine in expected:
            engines.setdefault(engine, None)
        limit = float(target["limit"].removeprefix("<="))
        taken = {e: m for e, m in engines.items() if m is not None}
        missing = sorted(set(engines) - set(taken))
        worst = max(taken.values()) if taken else None
        verdict = "FAIL" if worst is not None and worst > limit else "unmeasured" if missing else "ok"
        shown = f"{worst:.3g}" if worst is not None else "unmeasured"
        each = ", ".join(f"{e} {m:.3g}" if m is not None else f"{e} unmeasured" for e, m in engines.items())
        out.append(f"target {name} {shown} {target['limit']} {verdict} ({each})")
    return out


if __name__ == "__main__":
    lines = []
    for line in sys.stdin:
        print(line, end="", flush=True)
        lines.append(line)
    result = targets(lines, sys.argv[1:])
    print("\n".join(result))
    sys.exit(1 if any(line.split()[4] == "FAIL" for line in result) else 0)
