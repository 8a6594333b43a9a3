#!/usr/bin/env python3
"""Writes fmdapi-2024-03-05.log (a name the application reads as a Data API log): 120 Data API requests of the shape a busy server
logs (long database and layout names, finds with query strings, scripts with
parameters, container fields), for the print walk and `screen_bench --print`.
Deterministic: the same file every time.

    make-fmdapi-requests.py [OUT]
    make-fmdapi-requests.py --deep [--seed N] [--odata] [--count N] OUT

--deep writes requests of another shape: deep record and container paths,
query strings whose values are numbers ("script.prerequest.param=12",
"_offset=1200"), %-escaped and non-ASCII layout names ("Invoice%20Response",
"Layout%20(JSON)", "Rechnungsübersicht", "請求書%E4%B8%80%E8%A6%A7"), session tokens,
each from the seed given (default 7). --odata writes OData requests of the same
kind instead (name the file fmodata-*.log)."""
import argparse
import random
import sys


def classic(out):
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


def deep(out, seed, odata, count):
    rng = random.Random(seed)
    databases = ["Invoices", "Fakturierung_2024", "請求管理", "Warehouse%20Stock", "Field_Office_Logistics"]
    layouts = ["Invoice%20Response", "Layout%20(JSON)", "Rechnungsübersicht", "請求書%E4%B8%80%E8%A6%A7",
               "Offline_Field_Staff", "Bestellpositionen%2FDetail", "顧客_詳細", "Portal%20%26%20Lines"]
    scripts = ["Prepare_Invoice", "Réindexer%20Aufträge", "Nachtlauf_Abgleich"]
    fields = ["Photo_Container_Field", "Signatur", "添付ファイル", "Scan%20PDF"]
    accounts = ["api_integration_user", "büro.köln@demo.example", "経理_連携", "field-office-sync"]
    addresses = ["10.20.30.40", "fe80::1ff:fe23:4567:890a", "2001:db8:85a3:0:0:8a2e:370:7334", "::ffff:192.168.10.42"]
    if odata:
        shapes = [
            ("GET", "/fmi/odata/v4/{db}/{layout}?$filter=Invoice_ID%20eq%20{n}&$top={m}&$skip={big}"),
            ("GET", "/fmi/odata/v4/{db}/{layout}({id})/{field}/$value"),
            ("PATCH", "/fmi/odata/v4/{db}/{layout}({id})"),
            ("GET", "/fmi/odata/v4/{db}/{layout}?$select=Name,Betrag_Netto&$orderby=Created%20desc&$count=true&$skip={big}"),
            ("POST", "/fmi/odata/v4/{db}/Script.{script}?param={n}"),
            ("GET", "/fmi/odata/v4/{db}/{layout}({id})/Lines({m})/Items?$expand=Product&$top={n}"),
        ]
    else:
        shapes = [
            ("GET", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records?script.prerequest={script}&script.prerequest.param={n}&_offset={big}&_limit={m}"),
            ("GET", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}/containers/{field}/{m}?_portal=Portal_Lines&_offset.Portal_Lines={big}"),
            ("POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/_find?script={script}&script.param={big}%20{n}"),
            ("DELETE", "/fmi/data/vLatest/databases/{db}/sessions/{token}"),
            ("PATCH", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}?portalData.Lines.recordId={big}&modId={n}"),
            ("GET", "/fmi/data/v2/databases/{db}/layouts/{layout}/script/{script}?script.param=%7B%22id%22%3A{big}%2C%22q%22%3A%22{n}%22%7D"),
            ("POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}/containers/{field}/1?name=Scan%20{big}.pdf"),
        ]
    out.write("Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage\n")
    for i in range(count):
        method, shape = shapes[i % len(shapes)]
        endpoint = shape.format(db=rng.choice(databases), layout=rng.choice(layouts),
                                script=rng.choice(scripts), field=rng.choice(fields),
                                n=rng.randint(10, 99), m=rng.randint(2, 500), big=rng.randint(1000, 99_999_999),
                                id=rng.randint(1, 2_500_000), token="%032x" % rng.getrandbits(128))
        error = rng.choice([0] * 6 + [401, 952, 105, 212])
        level = "INFO" if error == 0 else "ERROR"
        minute, second = divmod(i * 41, 60)
        stamp = "2024-03-06 %02d:%02d:%02d.%03d +0000" % (9 + minute // 60, minute % 60, second, rng.randint(0, 999))
        out.write("\t".join([stamp, str(error), level, rng.choice(addresses), rng.choice(accounts), method,
                             endpoint, str(rng.randint(0, 90000))]) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", nargs="?", default=None)
    parser.add_argument("--deep", action="store_true")
    parser.add_argument("--odata", action="store_true")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--count", type=int, default=120)
    args = parser.parse_args()
    if args.deep or args.odata:
        if not args.out:
            sys.exit("--deep and --odata write to the file named")
        with open(args.out, "w", newline="\n", encoding="utf-8") as out:
            deep(out, args.seed, args.odata, args.count)
        return
    with open(args.out or "fmdapi-2024-03-05.log", "w", newline="\n") as out:
        classic(out)


if __name__ == "__main__":
    main()
