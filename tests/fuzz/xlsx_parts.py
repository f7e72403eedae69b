# Turns xlsx packages into the input form of fuzz_xlsx_parts: each part as "@@", its
# name on one line and its content. Usage: python3 xlsx_parts.py out-folder file.xlsx...
import os
import sys
import zipfile

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
for path in sys.argv[2:]:
    with zipfile.ZipFile(path) as z:
        data = b"".join(b"@@" + name.encode() + b"\n" + z.read(name) for name in z.namelist())
    with open(os.path.join(out, os.path.basename(path) + ".parts"), "wb") as f:
        f.write(data)
