; Batch run of the bundled low-voltage example: the load flow and the built-in report.
; Run from this folder: wexa lv-example.ctl (relative paths are taken from the current folder).
[FILES]
network=lv-example.wnf
result=lv-example.txt

[OPTIONS]
calculation=LF
report=
