#!/usr/bin/env python3
"""Writes small logs whose names, accounts and targets run to many lengths
beside long endpoints and messages, so that their printed columns are narrow
and each value meets its column at another length: whole words wider than
the column, words of a name wider than the column but narrower than a host
name, and values that break at their marks. Deterministic: the same files
every time, named as the application reads them.

    make-long-values.py [DIR]

writes into DIR (default: beside this script)
  fmdapi-2024-03-07.log        Data API requests, accounts of 6 to 88 characters
  fmodata-2024-03-07.log       OData requests, the same accounts
  wpe-2024-03-07.log           Web Publishing Engine requests, those accounts and others of
                               other shapes (joints, digits, letters beyond ASCII), long messages
  topcallstats-2024-03-07.log  Top Call Stats calls, targets and client names of many lengths
  access-2024-03-07.log        Access sessions, client names of many lengths"""
import os
import sys

# The account of the report that showed a value losing characters in its middle.
ACCOUNT = "integration.service.account.for.the.office.field.offset@subsidiary-affiliate.example.com"
# Others with another rhythm: joints ("_", "-"), digits, letters beyond ASCII.
OTHERS = ["svc_fieldoffice_sync_2024_nightly_batch_runner@integration-gateway.example.org",
          "büro.köln.rechnungswesen.abteilung.zentral@konzern-tochtergesellschaft.example.de",
          "経理部_連携アカウント_本社_第二システム課",
          "0123456789abcdef0123456789abcdef"]
# Long endpoints: they take the row's room and leave the other columns narrow.
DATA_API = ("/fmi/data/vLatest/databases/Field_Office_Logistics_Regional_Warehouse_2024/layouts/"
            "Offline_Field_Staff_Assignments_Detail_View/records/{id}?_portal=Portal_Assignment_Lines"
            "&_offset.Portal_Assignment_Lines={n}&_limit.Portal_Assignment_Lines=250&script.prerequest="
            "Prepare_Field_Office_Sync&script.prerequest.param={n}")
ODATA = ("/fmi/odata/v4/Field_Office_Logistics_Regional_Warehouse_2024/Offline_Field_Staff_Assignments"
         "({id})/Assignment_Lines?$filter=Warehouse_ID%20eq%20{n}%20and%20Status%20eq%20%27open%27"
         "&$select=Name,Quantity_Delivered,Quantity_Ordered&$orderby=Created%20desc&$top=250&$skip={n}")


def accounts(others=True):
    """Every cut of the report's account from 6 to 88 characters, in steps, then the others whole and
    cut. Without the others the account's own words size its column, as in a log of one request."""
    values = [ACCOUNT[:length].rstrip(".@-") for length in range(6, len(ACCOUNT) + 1, 5)] + [ACCOUNT]
    for other in OTHERS if others else []:
        values += [other, other[: len(other) * 2 // 3], other[: len(other) // 3]]
    return values


def write(path, lines):
    with open(path, "w", newline="\n", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def request_log(path, endpoint, header, others):
    lines = [header]
    for i, account in enumerate(accounts(others)):
        stamp = "2024-03-07 10:%02d:%02d.%03d +0000" % (i // 2, (i * 29) % 60, (i * 137) % 1000)
        error = [0, 0, 0, 401, 952][i % 5]
        lines.append("\t".join([stamp, str(error), "INFO" if error == 0 else "ERROR",
                                ["10.20.30.40", "2001:db8:85a3::8a2e:370:7334"][i % 2], account,
                                ["GET", "PATCH", "POST"][i % 3],
                                endpoint.format(id=100000 + i * 7919, n=1000 + i * 37),
                                str(1000 + i * 311)]))
    write(path, lines)


def wpe_log(path):
    lines = ["[TIMESTAMP_GMT]\t[WPC_HOSTNAME]\t[CLIENT_IP:PORT]\t[ACCOUNT_NAME]\t[MODULE_TYPE]\t"
             "[SEVERITY]\t[FM_ERRORCODE]\t[RETURN_BYTES]\t[MESSAGE]"]
    for i, account in enumerate(accounts()):
        stamp = "2024-03-07 11:%02d:%02d +0000" % (i // 2, (i * 31) % 60)
        severe = i % 3 == 0
        message = ('Web Scripting Error: 401, File: "Field_Office_Logistics_Regional_Warehouse_2024", '
                   'Script: "Prepare_Field_Office_Sync_For_Offline_Staff", Script Step: "Perform Find"'
                   if severe else
                   "Request completed: fmresultset.xml?-db=Field_Office_Logistics_Regional_"
                   "Warehouse_2024&-lay=Offline_Field_Staff_Assignments_Detail_View&-findall&-max=%d" % (50 + i))
        lines.append("\t".join([stamp, "172.16.2.212", "10.20.30.%d:%d" % (40 + i % 9, 50000 + i), account,
                                ["XML", "PHP"][i % 2], "SEVERE" if severe else "INFO",
                                "401" if severe else "0", str(200 + i * 97), message]))
    write(path, lines)


def names():
    """Client names of many lengths: a person, a device, a host name cut at many lengths."""
    host = "ipadpro12.cardiology.outpatient.stjosef.hospital.example.org"
    values = []
    for length in range(8, len(host) + 1, 6):
        values.append("Maximilian Schönberger (%s)" % host[:length].rstrip("."))
    values += ["Olivia Grant (Laptop-Development-Workstation-Office-Building-7-Floor-3-Desk-42-Window)",
               "Ana (iPad)", "fieldsync (zebratc58)", "山田 太郎 (keirihonsha7f.kaigishitsu2.shinagawa.tokyo)",
               ACCOUNT, ACCOUNT[:40], ACCOUNT[:64]]
    return values


def targets():
    """Top Call Stats targets of many lengths: a file, a table, a field, a layout."""
    database = "Field_Office_Logistics_Regional_Warehouse_2024"
    table = "Offline_Field_Staff_Assignments"
    field = "Quantity_Delivered_Calculated_Unstored"
    values = [database, database + "::" + table + "(131)", database + "::" + table + "::" + field + "(131.7)",
              "ProjectTracker::Notes(203)", "Invoices::Lines::Amount(12.4)",
              "Fakturierung_2024::Rechnungsübersicht::Betrag_Netto_Summe(88.5)",
              "請求管理::請求書一覧::合計金額(17.2)"]
    for length in range(10, len(ACCOUNT) + 1, 12):
        values.append("Sync::" + ACCOUNT[:length].rstrip(".@-") + "(5)")
    return values


def top_call_stats_log(path):
    lines = ["Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\t"
             "Network Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name"]
    clients = names()
    for i, target in enumerate(targets() * 2):
        stamp = "2024-03-07 12:%02d:%02d.000 +0000" % (i // 2, (i * 23) % 60)
        start = 100000 + i * 10
        lines.append("\t".join([stamp, "%d.000000" % start, "%d.250000" % (start + 3), str(3250000 + i),
                                ["Query", "Find", "Sort", "Commit"][i % 4], target, str(4000 + i * 13),
                                str(90000 + i * 17), str(3250000 + i), str(12000 + i), str(54000 + i),
                                clients[i % len(clients)] + " [192.168.100.%d]" % (10 + i)]))
    write(path, lines)


def access_log(path):
    lines = []
    minute = 0

    def line(client, event, what):
        nonlocal minute
        lines.append("2024-03-07 %02d:%02d:00.000 +0000\tInformation\t%d\tfms01.demo.example\tClient \"%s\" %s"
                     % (9 + minute // 60, minute % 60, event, client, what))
        minute += 1

    for i, name in enumerate(names()):
        address = ["10.20.30.%d" % (40 + i), "2001:0db8:85a3:0000:0000:8a2e:0370:%04x" % (0x7334 + i)][i % 2]
        client = "%s [%s]" % (name, address)
        line(client, 638, 'opening a connection from "%s" using "Pro 22.0.4 [fmapp]".' % address)
        line(client, 94, 'opening database "Field_Office_Logistics_Regional_Warehouse_2024" as "fieldsync".')
        line(client, 98, 'closing database "Field_Office_Logistics_Regional_Warehouse_2024" as "fieldsync".')
        line(client, 22, "closing a connection.")
    write(path, lines)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    header = "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage"
    request_log(os.path.join(out, "fmdapi-2024-03-07.log"), DATA_API, header, others=False)
    request_log(os.path.join(out, "fmodata-2024-03-07.log"), ODATA, header, others=False)
    wpe_log(os.path.join(out, "wpe-2024-03-07.log"))
    top_call_stats_log(os.path.join(out, "topcallstats-2024-03-07.log"))
    access_log(os.path.join(out, "access-2024-03-07.log"))


if __name__ == "__main__":
    main()
