#!/usr/bin/env python3
"""Reads the output of `playthrough --odds` for several seeds, prints the figures of docs/balance.md and draws its plot.

    tools/playthrough/report.py --svg docs/balance.svg run1.txt run2.txt ...

Each file is one seed's run, as the playthrough prints it.
"""

import argparse
import statistics
import sys
from pathlib import Path


def read_run(path):
    days, accounts = [], {}
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    heading = lines[0].split()
    for line in lines[1:]:
        cells = line.split()
        if not cells:
            continue
        if cells[0].isdigit() and len(cells) >= len(heading):
            row = dict(zip(heading, cells))
            realm, step = row["realm"].split(".")
            row = {key: int(value) for key, value in row.items() if key != "realm"}
            row["realm"], row["step"] = int(realm), int(step)
            days.append(row)
        elif "deeds" in line:
            name, _, rest = line.partition("  ")
            accounts[name.strip()] = {}
            for part in rest.split(", ")[1:]:
                words = part.split()
                if len(words) == 2 and words[1].lstrip("+-").isdigit():
                    accounts[name.strip()][words[0]] = int(words[1])
    return days, accounts


def first_day(days, test):
    return next((row["day"] for row in days if test(row)), None)


def figures(days, accounts, stages):
    last_stage = first_day(days, lambda row: row["stage"] >= stages)
    idle = longest = 0
    before = (0, 0, 0, 0)
    for row in days:
        now = (row["realm"], row["step"], row["stage"], row["floor"])
        if last_stage is None or row["day"] <= last_stage:
            idle = idle + 1 if now == before else 0
            longest = max(longest, idle)
        before = now
    opened = [row["opened"] for row in days[:7]]
    new_each_day = all(later > earlier for earlier, later in zip(opened, opened[1:]))
    final = (days[-1]["realm"], days[-1]["step"])
    last_step = first_day(days, lambda row: (row["realm"], row["step"]) == final)

    def mean_rate(column):
        rates = [row[column] for row in days if row.get(column, -1) >= 0 and (last_stage is None or row["day"] <= last_stage)]
        return round(statistics.mean(rates)) if rates else None

    currencies = [key for key in days[0] if key not in ("day", "realm", "step", "power", "stage", "floor", "fellows",
                                                          "story", "nodes", "opened", "full", "half", "tower")]
    flows = {}
    for currency in currencies:
        earned = sum(value for account in accounts.values() for key, value in account.items()
                     if key == currency and value > 0)
        spent = -sum(value for account in accounts.values() for key, value in account.items()
                     if key == currency and value < 0)
        flows[currency] = (earned, spent)
    return {
        "day 1 stages": days[0]["stage"],
        "day 1 fellows": days[0]["fellows"],
        "golden core": first_day(days, lambda row: row["realm"] >= 3),
        "new each of days 1-7": new_each_day,
        "last stage": last_stage,
        "idle": longest,
        "last realm step": last_step,
        "all nodes": first_day(days, lambda row: row["nodes"] >= 72),
        "full": mean_rate("full"),
        "half": mean_rate("half"),
        "tower": mean_rate("tower"),
        "power": max(row["power"] for row in days),
        "held": {currency: max(row[currency] for row in days) for currency in currencies},
        "last": {currency: days[-1][currency] for currency in currencies},
        "flows": flows,
    }


def svg_plot(runs, stages):
    width, height, left, right, top, bottom = 640, 360, 56, 64, 24, 40
    plot_w, plot_h = width - left - right, height - top - bottom
    last_day = max(len(days) for days in runs)
    top_power = max(row["power"] for days in runs for row in days)
    scale = 10 ** (len(str(top_power)) - 1)
    top_power = -(-top_power // scale) * scale

    def x(day):
        return left + plot_w * (day - 1) / max(1, last_day - 1)

    def line(days, value, top_value, colour, dash=""):
        points = " ".join(f"{x(row['day']):.1f},{top + plot_h * (1 - row[value] / top_value):.1f}" for row in days)
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        return f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"{extra}/>'

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
             f'font-size="11"><rect width="{width}" height="{height}" fill="#f1e8d2"/>',
             f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#29211a"/>']
    for tick in range(0, stages + 1, 30):
        y = top + plot_h * (1 - tick / stages)
        parts.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end" fill="#3f7a6c">{tick}</text>')
        parts.append(f'<line x1="{left}" x2="{left + plot_w}" y1="{y:.1f}" y2="{y:.1f}" stroke="#29211a" '
                     f'stroke-opacity="0.12"/>')
        power = top_power * tick // stages
        parts.append(f'<text x="{left + plot_w + 6}" y="{y + 4:.1f}" fill="#a8382c">{power // 1000}k</text>')
    for day in range(0, last_day + 1, 10):
        if day >= 1:
            parts.append(f'<text x="{x(day):.1f}" y="{top + plot_h + 14}" text-anchor="middle" '
                         f'fill="#29211a">{day}</text>')
    for days in runs:
        parts.append(line(days, "stage", stages, "#3f7a6c"))
        parts.append(line(days, "power", top_power, "#a8382c", "4 3"))
    parts.append(f'<text x="{left + plot_w / 2}" y="{height - 6}" text-anchor="middle" fill="#29211a">day</text>')
    legend_x, legend_y = left + plot_w - 8, top + plot_h - 26
    parts.append(f'<text x="{legend_x}" y="{legend_y}" text-anchor="end" fill="#3f7a6c">stages cleared (solid, left)</text>')
    parts.append(f'<text x="{legend_x}" y="{legend_y + 14}" text-anchor="end" fill="#a8382c">'
                 f'formation power (dashed, right)</text>')
    parts.append("</svg>\n")
    return "\n".join(parts)


REALMS = ["淬体", "炼气", "筑基", "金丹", "元婴", "化神", "炼虚", "合道"]


def curve_lines(runs, days=(1, 3, 7, 14, 30, 60, 90, 120)):
    """The median over the seeds on the days of the economy's curve, as rows of its table."""
    lines = ["| day | realm | stages cleared | tower floor | formation power |", "|---|---|---|---|---|"]
    for day in days:
        rows = [run[day - 1] for run in runs if len(run) >= day]
        if not rows:
            continue

        def median(key):
            return round(statistics.median(row[key] for row in rows))

        power = int(round(statistics.median(row["power"] for row in rows), -3))
        lines.append(f"| {day} | {REALMS[median('realm')]} | {median('stage')} | {median('floor')} | {power:,} |")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("runs", nargs="+", help="outputs of playthrough --odds, one per seed")
    parser.add_argument("--svg", help="where to write the plot")
    parser.add_argument("--stages", type=int, default=150, help="mainline stages in all")
    options = parser.parse_args()

    runs = []
    for path in options.runs:
        days, accounts = read_run(path)
        runs.append(days)
        f = figures(days, accounts, options.stages)
        print(f"{path}: day 1 {f['day 1 stages']} stages, {f['day 1 fellows']} fellows; golden core day "
              f"{f['golden core']}; something new each of days 1-7: {f['new each of days 1-7']}; last stage day "
              f"{f['last stage']}; most idle days {f['idle']}; last realm step day {f['last realm step']}; "
              f"72 nodes day {f['all nodes']}; wins {f['full']}% / {f['half']}%, tower {f['tower']}%; "
              f"highest power {f['power']}")
        print("  highest held: " + ", ".join(f"{key} {value}" for key, value in f["held"].items()))
        print("  last day:     " + ", ".join(f"{key} {value}" for key, value in f["last"].items()))
        print("  earned/spent: " + ", ".join(f"{key} {e}/{s}" for key, (e, s) in f["flows"].items()))
    print("\n".join(curve_lines(runs)))
    if options.svg:
        Path(options.svg).write_text(svg_plot(runs, options.stages), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
