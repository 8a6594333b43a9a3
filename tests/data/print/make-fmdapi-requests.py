#!/usr/bin/env python3
"""Writes fmdapi-2024-03-05.log (a name the application reads as a Data API log): 120 Data API requests of the shape a busy server
logs (long database and layout names, finds with query strings, scripts with
parameters, container fields), for the print walk and `screen_bench --print`.
Deterministic: the same file every time."""
import random
import sys

rng = random.Random(59)
databases = ["Marketing_Campaigns_2024_EMEA", "PatientRecords_Cardiology_Outpatient",
             "CRM_Production_Archive_Customer_Relationship_Management_2024", "Invoices",
             "Inventory_Warehouse_Frankfurt_Main"]
layouts = ["Contacts_Detail_View_API", "Invoice_Line_Items_Export", "Appointments%20Weekly%20Overview",
           "REST_Patients_List", "Products"]
scripts = ["Sync_Orders_From_Webshop", "Recalculate_Regional_Sales_Totals_Nightly"]
accounts = ["api_integration_user", "ogrant", "webshop-sync@demo.example", "lmoreau"]
addresses = ["10.0.0.88", "192.168.100.200", "2001:db8:85a3::8a2e:370:7334", "172.16.254.31"]
shapes = [
    ("GET", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records?_offset={n}&_limit=50&_sort=%5B%7B%22fieldName%22%3A%22Created_Date%22%7D%5D"),
    ("PATCH", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}"),
    ("POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/_find"),
    ("GET", "/fmi/data/v2/databases/{db}/layouts/{layout}/script/{script}?script.param=batch_{n}_{id}"),
    ("POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}/containers/Photo_Container_Field/1"),
    ("POST", "/fmi/data/vLatest/databases/{db}/sessions"),
    ("DELETE", "/fmi/data/vLatest/databases/{db}/sessions/{token}"),
    ("GET", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}?portal=%5B%22Portal_Invoice_Lines%22%5D&_limit.Portal_Invoice_Lines=100"),
]
out = open(sys.argv[1] if len(sys.argv) > 1 else "fmdapi-2024-03-05.log", "w", newline="\n")
out.write("Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage\n")
for i in range(120):
    method, shape = shapes[i % len(shapes)]
    endpoint = shape.format(db=rng.choice(databases), layout=rng.choice(layouts),
                            script=rng.choice(scripts), n=rng.randint(1, 9000),
                            id=rng.randint(1, 2_500_000), token="%032x" % rng.getrandbits(128))
    error = rng.choice([0] * 8 + [401, 952, 105])
    level = "INFO" if error == 0 else "ERROR"
    minute, second = divmod(i * 37, 60)
    stamp = "2024-03-05 %02d:%02d:%02d.%03d +0000" % (10 + minute // 60, minute % 60, second, rng.randint(0, 999))
    out.write("\t".join([stamp, str(error), level, rng.choice(addresses), rng.choice(accounts), method,
                         endpoint, str(rng.randint(0, 90000))]) + "\n")
