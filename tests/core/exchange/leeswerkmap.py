"""Reads a workbook with openpyxl and prints what the tests check, as JSON.

Usage: leeswerkmap.py file.xlsx [rows]  (rows: how many rows of each sheet to list, default 50)
"""
import datetime
import json
import re
import sys
import zipfile

import openpyxl


def colour(font):
    c = font.color
    if c is None or c.type != "rgb" or c.rgb is None:
        return None
    return str(c.rgb)[-6:].upper()


def value(v):
    if isinstance(v, (datetime.datetime, datetime.date)):
        return v.isoformat()
    return v


def main():
    path = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    wb = openpyxl.load_workbook(path)
    out = {"title": wb.properties.title, "sheets": []}
    for ws in wb.worksheets:
        s = {
            "name": ws.title,
            "max_row": ws.max_row,
            "max_col": ws.max_column,
            "freeze": ws.freeze_panes,
            "merges": sorted(str(m) for m in ws.merged_cells.ranges),
            "orientation": ws.page_setup.orientation,
            "fit_wide": ws.page_setup.fitToWidth,
            "fit_tall": ws.page_setup.fitToHeight,
            "gridlines": bool(ws.print_options.gridLines),
            "fit_page": bool(ws.sheet_properties.pageSetUpPr is not None and ws.sheet_properties.pageSetUpPr.fitToPage),
            "images": len(ws._images),
            "cells": {},
        }
        for row in ws.iter_rows(min_row=1, max_row=min(ws.max_row, rows)):
            for c in row:
                if c.value is None and not c.font.b and not c.font.i and colour(c.font) is None:
                    continue
                s["cells"][c.coordinate] = {
                    "v": value(c.value),
                    "t": c.data_type,
                    "b": bool(c.font.b),
                    "i": bool(c.font.i),
                    "colour": colour(c.font),
                    "h": c.alignment.horizontal,
                }
        out["sheets"].append(s)
    with zipfile.ZipFile(path) as z:
        out["formulas"] = sum(
            len(re.findall(rb"<f[ >/]", z.read(n))) for n in z.namelist() if n.startswith("xl/worksheets/")
        )
        # Pictures are counted in the container: openpyxl keeps them only with an imaging module.
        out["drawings"] = sum(1 for n in z.namelist() if re.match(r"xl/drawings/drawing\d+\.xml$", n))
    print(json.dumps(out))


main()
