#!/usr/bin/env python3
"""Writes the expected reports of ZORInertiaReportWriter_test.cpp.

An independent statement of the report's rules (columns, widths, line order,
number formats), used once to write the golden files beside it. The fixture
values below are the ones the test builds; the texts of the titles and labels
are those of resources/*.zcat. Python's % formatting follows the C rules.
"""
import math
import os

# --- units: storage unit factor and current unit factor (SI) and symbol -----
UNITS = {
    "AREA": (1.0, 1.0, "m2"), "VOLUME": (1.0, 1.0, "m3"),
    "DENSITY": (1.0, 1.0, "kg_m3"), "SURFACICMASS": (1.0, 1.0, "kg_m2"),
    "MASS": (1.0, 0.001, "g"),  # the tests show masses in grams
    "LENGTH": (0.001, 0.001, "mm"), "INERTIAMOMENT": (1.0, 1.0, "kgxm2"),
    "INERTIA": (1.0, 1.0, "m4"),
}
DECIMALS = {"SCALAR": 4}  # every other magnitude: 3


def convert(mag, v):
    if mag in ("SCALAR", "BOOL"):
        return v
    storage, current, _ = UNITS[mag]
    return (v * storage) / current


def symbol(mag):
    return "" if mag in ("SCALAR", "BOOL") else UNITS[mag][2]


def decimals(mag):
    return min(max(DECIMALS.get(mag, 3), 0), 15)


def fixed_text(v, n):
    t = 1.0
    import struct
    f = lambda x: struct.unpack("f", struct.pack("f", x))[0]
    t = f(1.0)
    for _ in range(n):
        t = f(t * f(0.1))
    if t > abs(v):
        return "%g" % v
    return "%.*f" % (n, v)


def display_text(v, n):
    if v == 0:
        v = 0.0
    if v != 0 and (abs(v) < math.pow(10, -n) or abs(v) >= 1e15):
        return "%.*e" % (n, v)
    return "%.*f" % (n, v)


TITLES = {}
for line in open(os.path.join(os.path.dirname(__file__), "../../../resources/ZORDlgMeasureInertiaDialog.zcat")):
    if "=" in line and not line.startswith("#"):
        k, t = line.split("=", 1)
        TITLES[k.strip()] = t.strip()
LABELS = {}
for line in open(os.path.join(os.path.dirname(__file__), "../../../resources/ZORMeasureInertiaAssembly.zcat")):
    if "=" in line and not line.startswith("#"):
        k, t = line.split("=", 1)
        LABELS[k.strip()] = t.strip()

# --- columns: key, magnitude, shown(flags, mode, refs), value(row), format, spaced
def F(i):
    return lambda fl, mode, refs: fl[i] != 0
def F3(i):
    return lambda fl, mode, refs: fl[i] != 0 and mode == 0
def FR(i, ref):
    return lambda fl, mode, refs: fl[i] != 0 and mode == 0 and ref in refs

COLS = []
def col(key, mag, shown, value, fmt, spaced=False):
    COLS.append((key, mag, shown, value, fmt, spaced))

col("AreaLabel", "AREA", F(2), lambda r, c: r["area"], "fixed")
col("VolumeLabel", "VOLUME", F3(1), lambda r, c: r["volume"], "fixed")
col("DensityLabel", "DENSITY*", F3(4), lambda r, c: r["density"], "density")
col("MassLabel", "MASS", F3(5), lambda r, c: r["mass"], "fixed")
for k, key in enumerate(["GXLabel", "GYLabel", "GZLabel"]):
    col(key, "LENGTH", F(3), lambda r, c, k=k: r["G"][k] * 1000.0, "fixed")
for k, key in enumerate(["M1Label", "M2Label", "M3Label"]):
    col(key, "INERTIA*", F(6) if k < 2 else F3(6), lambda r, c, k=k: r["moments"][k], "fixed")
for a in range(3):
    for k, x in enumerate("XYZ"):
        # column a of the axes matrix, row k
        col("A%d%sLabel" % (a + 1, x), "SCALAR", F(7), lambda r, c, a=a, k=k: r["axes"][k][a], "display", True)
SIX = [("XX", 0, 0), ("YY", 1, 1), ("ZZ", 2, 2), ("XY", 1, 0), ("XZ", 2, 0), ("YZ", 2, 1)]
for name, i, j in SIX:
    shown = F(8) if name in ("XX", "YY", "XY") else F3(8)
    col("I%sLabel" % name, "INERTIA*", shown, lambda r, c, i=i, j=j: r["IG"][i][j], "display")
for name, i, j in SIX:
    col("IO%sLabel" % name, "INERTIA*", F3(10), lambda r, c, i=i, j=j: r["IO"][i][j], "display")
for name, i, j in SIX:
    col("IP%sLabel" % name, "INERTIA*", FR(11, "point"), lambda r, c, i=i, j=j: r["IP"][i][j], "display")
for k, x in enumerate("XYZ"):
    col("O%sPtLabel" % x, "LENGTH", FR(11, "point"), lambda r, c, k=k: c["point"][k], "display")
for k, x in enumerate("XYZ"):
    col("O%s_AS_Label" % x, "LENGTH", FR(12, "system"), lambda r, c, k=k: c["system"][0][k], "display")
for d, dn in enumerate("UVW"):
    for k, x in enumerate("XYZ"):
        col("%s%s_AS_Label" % (dn, x), "SCALAR", FR(12, "system"), lambda r, c, d=d, k=k: c["system"][d + 1][k], "display", True)
for name, i, j in SIX:
    col("IA%sLabel" % name, "INERTIA*", FR(12, "system"), lambda r, c, i=i, j=j: r["IAS"][i][j], "display")
for k, x in enumerate("XYZ"):
    col("O%sAxisLabel" % x, "LENGTH", FR(9, "axis"), lambda r, c, k=k: c["axis"][0][k], "display")
for k, x in enumerate("XYZ"):
    col("D%sAxisLabel" % x, "SCALAR", FR(9, "axis"), lambda r, c, k=k: c["axis"][1][k], "display", True)
col("AxisMomentLabel", "INERTIAMOMENT", FR(9, "axis"), lambda r, c: axis_moment(r, c)[0], "display")
col("RadiusMomentLabel", "LENGTH", FR(9, "axis"), lambda r, c: axis_moment(r, c)[1], "display")
for k, x in enumerate("XYZ"):
    col("BBO%sLabel" % x, "LENGTH", F(7), lambda r, c, k=k: r["boxO"][k] * 1000.0, "fixed")
for k, x in enumerate("XYZ"):
    col("BBL%sLabel" % x, "LENGTH", F(7), lambda r, c, k=k: r["boxL"][k] * 1000.0, "fixed")
col("Equivalent", "BOOL", F3(13), lambda r, c: float(c["nbeq"]) if r["total"] else float(r["equivalent"]), "display", True)
assert len(COLS) == 73


def axis_moment(r, c):
    """Parallel-axis theorem: sum_k l_k (u.e_k)^2 + m |(G - Q) x u|^2."""
    origin = [x * 0.001 for x in c["axis"][0]]
    d = c["axis"][1]
    n = math.sqrt(sum(x * x for x in d))
    u = [x / n for x in d]
    m = 0.0
    for k in range(3):
        e = [r["axes"][i][k] for i in range(3)]
        m += r["moments"][k] * sum(u[i] * e[i] for i in range(3)) ** 2
    g = [r["G"][i] - origin[i] for i in range(3)]
    cx = [g[1] * u[2] - g[2] * u[1], g[2] * u[0] - g[0] * u[2], g[0] * u[1] - g[1] * u[0]]
    m += r["mass"] * sum(x * x for x in cx)
    radius = math.sqrt(m / r["mass"]) * 1000.0 if r["mass"] > 1e-27 else 0.0
    return m, radius


def magnitude(mag, item, mode):
    if mag == "DENSITY*":
        return "SURFACICMASS" if item in (2, 8) else "DENSITY"
    if mag == "INERTIA*":
        return "INERTIA" if mode == 1 else "INERTIAMOMENT"
    return mag


def cell(text, width):
    return text + " " * max(0, width - len(text)) + " | "


def report(top, flags, mode, refs, special=False):
    names = [top["name"]] + [c["name"] for c in top["subs"]]
    L = max(len(n) for n in names)
    cw = 12 if L < 9 else L + 3
    sw = 16 if L < 13 else L + 3
    item = top["highest"]
    shown = []
    for key, mag, sh, value, fmt, spaced in COLS:
        if sh(flags, mode, refs):
            m = magnitude(mag, item, mode)
            title = TITLES[key]
            w = max(15, len(title) + len(symbol(m)) + 2)
            shown.append((key, m, value, fmt, spaced, w, title))
    width = cw + 3 + sw + 3 + sum(s[5] + 3 for s in shown)
    sep = "-" * width
    ctx = dict(refs)
    ctx["nbeq"] = top["nbeq"]
    out = [sep, LABELS["ProductLabel"] + "\t" + top["name"]]
    if not special:
        out.append(LABELS["DateLabel"] + "\t" + "Friday, 01 March 2024 09:05:07")
        out.append(LABELS["AuthorLabel"] + "\t" + "jdoe")
    if mode == 0:
        out.append(LABELS["GranularityLabel"] + "\t" + LABELS["GranularitySetLabel" if top["granularity"] == 1 else "GranularityUnsetLabel"])
    out.append(sep)
    header = cell("Component", cw) + cell("Sub-Component", sw)
    for key, m, value, fmt, spaced, w, title in shown:
        header += cell(title + (" " + symbol(m) + " " if spaced else "[" + symbol(m) + "]"), w)
    out += [header, sep]

    def row(r, total=False, sub=False):
        r = dict(r, total=total)
        line = cell(" " * 9, cw) + cell(r["name"], sw) if sub else cell(r["name"], cw) + cell(" " * 13, sw)
        for key, m, value, fmt, spaced, w, title in shown:
            v = value(r, ctx)
            if fmt == "density" and v == -1.0:
                line += cell(LABELS["DensityLabel"], w)
                continue
            v = convert(m, v)
            if fmt in ("fixed", "density"):
                if special and abs(v) < 1e-9:
                    v = 0.0
                line += cell(fixed_text(v, decimals(m)), w)
            else:
                if special and abs(v) < 1e-27:
                    v = 0.0
                line += cell(display_text(v, decimals(m)), w)
        return line

    for c in top["subs"]:
        out.append(row(c))
        if c.get("subs") is not None:
            out.append(sep)
            for s in c["subs"]:
                out.append(row(s, sub=True))
            out.append(sep)
    out.append(sep)
    if len(top["subs"]) > 1:
        out += [sep, row(top, total=True), sep]
    return "".join(l + "\n" for l in out)


# --- the fixture of the test -------------------------------------------------
B = [[0.0130, 0.0901, 0.0902], [-0.0021, 0.0325, 0.0903], [0.0012, -0.0034, 0.0455]]
AXES = [[0.6, -0.8, 0.0], [0.8, 0.6, 0.0], [0.0, 0.0, 1.0]]  # rows; columns are the axes


def record(name, s, area, volume, density, mass, G, equivalent=0):
    return dict(name=name, area=area, volume=volume, density=density, mass=mass, G=G,
                IG=[[s * x for x in r] for r in B],
                IO=[[(s * 10.0) * x for x in r] for r in B],
                IP=[[(s * 20.0) * x for x in r] for r in B],
                IAS=[[(s * 30.0) * x for x in r] for r in B],
                moments=[s * 0.0130, s * 0.0325, s * 0.0455], axes=AXES,
                boxO=[s * -0.1, s * -0.05, s * -0.01], boxL=[s * 0.2, s * 0.1, s * 0.02],
                equivalent=equivalent)


def bracket(item):
    plate = record("Plate", 1.0, 0.22, 0.002, 7800.0, 15.6, [0.05, 0.1, 0.01])
    pin = record("Pin", 0.2, 0.01, 0.0001, 7800.0, 0.78, [0.2, 0.0, -0.03])
    leaf = record("Leaf", 0.3, 0.05, 0.0003, 2700.0, 0.81, [0.25, 0.02, 0.0], equivalent=1)
    hinge = record("Hinge", 0.5, 0.06, 0.0004, 4000.0, 1.59, [0.23, 0.012, -0.012])
    hinge["subs"] = [pin, leaf]
    top = record("Bracket", 1.5, 0.28, 0.0024, 7162.5, 17.19, [0.1, 0.07, 0.004])
    top.update(subs=[plate, hinge], highest=item, nbeq=1, granularity=1)
    return top


REFS = {"point": [10.0, 20.0, 30.0],
        "system": [[5.0, -5.0, 0.0], [0.0, 1.0, 0.0], [-1.0, 0.0, 0.0], [0.0, 0.0, 1.0]],
        "axis": [[120.0, 0.0, 0.0], [0.0, 0.0, 2.0]]}
ALL = [1] * 40
here = os.path.dirname(os.path.abspath(__file__))


def write(name, text):
    with open(os.path.join(here, name), "w", newline="\n") as f:
        f.write(text)


write("report_3d_all_flags.txt", report(bracket(3), ALL, 0, REFS))
write("report_2d_all_flags.txt", report(bracket(8), ALL, 1, REFS))

# Mixed densities: two surface components; the total's density is -1.
a = record("Skin", 1.0, 0.5, 0.0, 10.0, 5.0, [0.0, 0.0, 0.0])
b = record("Shell", 1.0, 0.25, 0.0, 12.0, 3.0, [0.0, 0.0, 0.0])
t = record("Covers", 1.0, 0.75, 0.0, -1.0, 8.0, [0.0, 0.0, 0.0])
t.update(subs=[a, b], highest=2, nbeq=0, granularity=0)
flags = [0] * 40
flags[4] = flags[5] = 1
write("report_mixed_density.txt", report(t, flags, 0, {}))

# Special switch: tiny values print as 0; no date or author line.
a = record("A", 1.0, 5e-10, 0.0, 10.0, 0.0, [0.0, 0.0, 0.0])
a["IG"][0][0] = 5e-28
b = record("B", 1.0, 0.0004, 0.0, 10.0, 0.0, [0.0125, 0.0, -0.002])
b["IG"][0][0] = 2.5e-4
t = record("P", 1.0, 0.0004000005, 0.0, 10.0, 0.0, [0.0125, 0.0, -0.002])
t["IG"][0][0] = 2.5e-4
t.update(subs=[a, b], highest=8, nbeq=0, granularity=0)
flags = [0] * 40
flags[2] = flags[3] = flags[8] = 1
write("report_special.txt", report(t, flags, 1, {}, special=True))
write("report_not_special.txt", report(t, flags, 1, {}, special=False))
