"""Prints a workbook's sheets as JSON: per sheet its title and its cells with value and type."""
import json
import sys

import openpyxl

mappe = openpyxl.load_workbook(sys.argv[1])
ausgabe = []
for blatt in mappe.worksheets:
    zellen = {}
    for zeile in blatt.iter_rows():
        for z in zeile:
            if z.value is not None:
                zellen[z.coordinate] = [z.value, type(z.value).__name__]
    ausgabe.append({"titel": blatt.title, "zellen": zellen})
json.dump(ausgabe, sys.stdout, ensure_ascii=False)
