; Batch run of the bundled low-voltage example with the report definition "Spanningen en stromen"
; of the bundled WexaReports.ini. Run from this folder: wexa lv-voltages.ctl
[FILES]
network=lv-example.wnf
result=lv-voltages.txt

[OPTIONS]
calculation=LF
report=Spanningen en stromen
