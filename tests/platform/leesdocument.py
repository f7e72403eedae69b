"""Reads a docx file with python-docx and prints what the tests check, as JSON.

Usage: leesdocument.py file.docx
"""
import json
import sys

import docx
from docx.oxml.ns import qn


def runs(paragraph):
    return [{"text": r.text, "b": bool(r.bold), "i": bool(r.italic), "u": bool(r.underline)} for r in paragraph.runs]


def main():
    d = docx.Document(sys.argv[1])
    out = {
        "title": d.core_properties.title,
        "orientation": int(d.sections[0].orientation),
        "width": d.sections[0].page_width,
        "height": d.sections[0].page_height,
        "pictures": len(d.inline_shapes),
        "paragraphs": [
            {"text": p.text, "runs": runs(p), "breaks": len(p._p.findall(".//" + qn("w:br")))} for p in d.paragraphs
        ],
        "tables": [],
    }
    for t in d.tables:
        rows = t.rows
        first = [c.text for c in rows[0].cells] if len(rows) else []
        out["tables"].append(
            {
                "rows": len(rows),
                "columns": len(t.columns),
                "heading_rows": sum(1 for r in rows if r._tr.find(qn("w:trPr") + "/" + qn("w:tblHeader")) is not None),
                "borders": t._tbl.tblPr.find(qn("w:tblBorders")) is not None,
                "first_row": first,
                "first_row_bold": [bool(c.paragraphs[0].runs and c.paragraphs[0].runs[0].bold) for c in rows[0].cells],
                "second_row_italic": [
                    bool(c.paragraphs[0].runs and c.paragraphs[0].runs[0].italic) for c in rows[1].cells
                ]
                if len(rows) > 1
                else [],
                "last_row": [c.text for c in rows[-1].cells] if len(rows) else [],
            }
        )
    print(json.dumps(out))


main()
